#pragma once
// The checks that run right after the login procedure accepted the user:
// conditions of use, password age, and the alerts the server holds for the
// user and the agency. Continuar tells the login whether it may go on.

#include <QString>

class clsAlertas {
public:
    void ChequearAlertas(bool condiciones);
    bool Continuar = false;
    // Shows the user's current conditions document, read only.
    void VerCondiciones();

private:
    bool ChequearCondiciones();
    bool ChequearClave();
    static QString LetraModulo();
};
