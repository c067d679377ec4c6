#pragma once
// The messaging program of the product family: started beside this program at
// start-up unless it already runs. "Already running" comes from the process
// list (a process whose program file is Mensajeria.Exe), since other
// programs' windows cannot be listed on every desktop.

#include <QString>
#include <QStringList>

class clsVentanas {
public:
    bool ExisteMensajeriaEjecutandose() const;
    // File names (without folder) of the programs that the running processes execute.
    static QStringList ProgramasEnEjecucion();
};

struct DatosMensajeria {
    QString Empresa, Servidor, Usuario, FuenteODBC, Login, Password, Base;
};

namespace basVentanas {

inline constexpr char ProgramaMensajeria[] = "Mensajeria.Exe";

// Starts the messaging program with the session's connection data unless it runs.
void IniciarMensajeria(const DatosMensajeria& datos, const QString& texto);
bool MensajeriaEnEjecucion();
// Starts it from the program's folder without waiting; failures are ignored.
void LanzarMensajeria(const DatosMensajeria& datos, const QString& texto);

// The command line after the program's path: seven keys, each followed by its
// value in exactly 20 characters. The password field takes `texto` when it is
// not blank.
QString ArgumentosMensajeria(const DatosMensajeria& datos, const QString& texto);

}
