/*
 * Starts the program and turns an exception that reaches main into a message and a failure code.
 * QApplication comes first because widgets need it, and is destroyed last.
 */
#include "ui/Program.h"

#include <QApplication>
#include <QWidget>

#include <iostream>

int main(int argc, char* argv[])
{
    try {
        const QApplication application(argc, argv);
        const Program program(platform::executablePath());
        program.mainWindow().show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        std::cerr << "quillex: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
