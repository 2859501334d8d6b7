// The file picker: a borderless window with drive, folder and file lists.
#pragma once

#include <QWidget>

namespace weftora {

class Form1;

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(Form1& owner, QWidget* parent = nullptr);

private:
    Form1& owner_;
};

} // namespace weftora
