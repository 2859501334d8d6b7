// The Print command: the rug sheet or, while the fabric plan is shown, the printed plan, as one
// document on the default printer; where no printer takes it, the message line says where the
// page went.
#pragma once

namespace weftora {

class MainWindow;

void onPrintClicked(MainWindow& w);

} // namespace weftora
