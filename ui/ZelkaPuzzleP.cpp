// The program: the application with its one window.
#include <QApplication>

#include "ZelkaPuzzleU.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("zelka-puzzle");
    TFormZelka FormZelka;
    FormZelka.show();
    return QApplication::exec();
}
