#pragma once

#include "reportdata.h"

#include <QTextStream>

namespace report {

// The report for people: sessions in date order, totals, how dates were read, verdict.
void writeTextReport(QTextStream &out, const ReportData &data);

} // namespace report
