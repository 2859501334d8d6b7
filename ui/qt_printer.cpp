// Placeholder until printing is built: accepts drawing and prints nothing.
#include "ui/qt_printer.h"

namespace weftora {

QtDefaultPrinter::QtDefaultPrinter() = default;
QtDefaultPrinter::~QtDefaultPrinter() = default;
std::vector<std::string> QtDefaultPrinter::fonts() const { return {}; }
void QtDefaultPrinter::endDoc() {}
double QtDefaultPrinter::textWidth(const std::string& text) const { return 100.0 * text.size(); }
double QtDefaultPrinter::lineHeight() const { return 200.0; }
void QtDefaultPrinter::drawLine(double, double, double, double) {}
void QtDefaultPrinter::drawBox(double, double, double, double) {}
void QtDefaultPrinter::drawFilledBox(double, double, double, double, Rgb) {}
void QtDefaultPrinter::drawText(double, double, const std::string&) {}

} // namespace weftora
