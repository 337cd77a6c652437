// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/PageStyle.h"

namespace report {

// Returns the report's whole style sheet as one constant string; nothing is computed and no state
// is kept. The base rules come first, for wide screens, followed by a block for screens up to 760
// px and one for print, and these two override the base rules where they differ. The rules take
// hold only through the class names and attributes that the page writers put on their elements,
// such as "stack", "verdict", "figures" and data-label, so a name has to change here and there
// together.
QString pageStyleSheet()
{
    // The raw string ends at the first closing parenthesis followed by a double quote, so no rule
    // may contain that pair. A .verdict card spans five subgrid rows, one each for name, headline,
    // figures, brief verdict and details, which lines these parts up across neighbouring cards; a
    // sixth part needs a larger span. min(100%, 320px) stops a column from growing wider than a
    // narrow page. Stacked tables clip their thead instead of using display: none, so screen
    // readers still find it, and td::before prints data-label in its place. Print marks outside
    // rows in bold, since it drops their background.
    return QStringLiteral(R"(* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { margin: 0; background: #eef1f4; color: #1d1d1f;
  font: 17px/1.55 "Liberation Sans", Arial, Helvetica, sans-serif; }
main { max-width: 1060px; margin: 0 auto; padding: 12px 16px 32px; background: #fff; }
h1 { font-size: 1.9em; line-height: 1.2; margin: 0.4em 0 0.2em; }
h2 { font-size: 1.35em; line-height: 1.25; margin: 1.8em 0 0.6em; padding-bottom: 0.2em;
  border-bottom: 2px solid #d8dde3; }
h3 { font-size: 1.1em; margin: 0 0 0.3em; display: flex; align-items: center; gap: 8px;
  overflow-wrap: anywhere; }
p, li { max-width: 46em; }
.made { color: #555; margin-top: 0; overflow-wrap: anywhere; }
.verdicts { display: grid; gap: 0 16px;
  grid-template-columns: repeat(auto-fill, minmax(min(100%, 320px), 1fr)); }
.verdict { border: 1px solid #d8dde3; border-left: 6px solid #8a96a3; border-radius: 6px;
  padding: 12px 16px; margin-bottom: 16px;
  display: grid; grid-row: span 5; grid-template-rows: subgrid; align-content: start; }
.verdict > * { margin-top: 0; }
.verdict.unusual { border-left-color: #E69F00; }
.verdict.rare { border-left-color: #D55E00; }
.verdict.overall { background: #f6f8fa; }
.headline { font-size: 1.2em; font-weight: bold; margin: 0 0 0.4em; }
.figures { display: grid; grid-template-columns: max-content auto; gap: 0 16px; margin: 0 0 0.6em; }
.figures dt { color: #555; }
.figures dd { margin: 0; font-variant-numeric: tabular-nums; white-space: nowrap; }
.verdict details { color: #555; }
.verdict details dl { margin: 0.4em 0 0; }
.caution { margin: 1em 0 0; }
svg.key { flex: none; }
figure { margin: 0; overflow-x: auto; }
figure svg.chart { display: block; width: 100%; height: auto; }
figcaption { color: #555; font-size: 0.9em; margin-top: 0.4em; }
.narrow-only { display: none; }
table { border-collapse: collapse; width: 100%; font-variant-numeric: tabular-nums; }
th, td { padding: 5px 8px; border-bottom: 1px solid #e2e6ea; text-align: left;
  vertical-align: top; }
th { background: #f2f4f6; }
td.num, th.num { text-align: right; }
td { overflow-wrap: anywhere; }
tr.outside td { background: #fff6e5; }
table.calls { width: auto; }
table.calls td, table.calls th { white-space: nowrap; }
code { font-family: "Liberation Mono", "DejaVu Sans Mono", monospace; font-size: 0.9em;
  overflow-wrap: anywhere; }
.visually-hidden { position: absolute; width: 1px; height: 1px; overflow: hidden;
  clip: rect(0 0 0 0); clip-path: inset(50%); white-space: nowrap; }
@media screen and (max-width: 760px) {
  body { font-size: 16px; }
  main { padding: 8px 12px 24px; }
  h1 { font-size: 1.6em; }
  figure svg.chart { width: 720px; max-width: none; }
  .narrow-only { display: block; }
  table.stack thead { position: absolute; width: 1px; height: 1px; overflow: hidden;
    clip: rect(0 0 0 0); clip-path: inset(50%); }
  table.stack, table.stack tbody, table.stack tr { display: block; width: 100%; }
  table.stack tr { border: 1px solid #d8dde3; border-radius: 6px; margin: 0 0 10px;
    padding: 6px 10px; }
  table.stack td { display: flex; justify-content: space-between; gap: 1em; border: 0;
    padding: 2px 0; text-align: right; }
  table.stack td::before { content: attr(data-label); font-weight: bold; color: #555;
    text-align: left; flex: none; }
}
@media print {
  @page { margin: 15mm; }
  body { background: #fff; font-size: 10.5pt; }
  main { max-width: none; padding: 0; }
  figure { overflow: visible; }
  figure svg.chart { width: 100%; max-width: 100%; }
  .narrow-only { display: none; }
  .verdict, figure, tr, li { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
  th { background: none; }
  tr.outside td { background: none; font-weight: bold; }
}
)");
}

} // namespace report
