// Placeholder until the file picker is built.
#include "ui/form3.h"

namespace weftora {

Form3::Form3(Form1& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

} // namespace weftora
