#pragma once

#include <QDateTime>

// The system clock, which tests can stop at a chosen instant.
namespace Clock {

QDateTime now();           // local time
QDateTime nowUtc();
void freezeAt(const QDateTime &instant);
void release();

} // namespace Clock
