#pragma once
// The procedures the server knows: SQL scripts compiled in under
// ":/server/procedures/" (read once per process; files in a _common folder are
// statements the scripts include, not procedures) and C++ procedures
// registered by name. Names match without regard to case.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "Llamadas.h"
#include "Valor.h"

namespace Servidor {

class Contexto;
using FuncionProcedimiento = std::function<void(Contexto&)>;

struct Procedimiento {
    Cabecera cabecera;
    std::vector<QString> sentencias;  // a script's statements, in order
    FuncionProcedimiento funcion;     // a C++ procedure
    QString errorCarga;               // why the script or header could not be read
};

// Registers (or replaces) a C++ procedure. `cabecera` names it and its
// parameters as a script header does: "Nombre(@A, @B = 0)".
void RegistrarProcedimiento(const QString& cabecera, FuncionProcedimiento funcion);

// The procedure of that name, null when there is none.
const Procedimiento* BuscarProcedimiento(const QString& nombre);

// Puts `procedimiento` in the place of the one of its name and answers the
// one it replaced (none when the name was new); QuitarProcedimiento takes a
// name out. Tests stand in for a procedure so, then put the original back.
std::optional<Procedimiento> SustituirProcedimiento(Procedimiento procedimiento);
void QuitarProcedimiento(const QString& nombre);

// "Name: error" for every script or C++ header that could not be read, and
// "path: error" for every shared statement file that serves no procedure.
QStringList ErroresDeProcedimientos();

// The procedure scripts below `raiz` (":/server/procedures" holds the
// compiled-in ones), each with its "@include <path>" statements replaced by
// the statements of the shared files named (paths below `raiz`, in a folder
// named _common; a shared file may include others). A procedure whose include
// fails carries why in errorCarga; `errores` has "path: error" for each
// shared file that cannot be read or that no procedure includes.
struct ScriptsLeidos {
    std::vector<Procedimiento> procedimientos;
    QStringList errores;
};
ScriptsLeidos LeerScripts(const QString& raiz);

// Splits a script into its statements (on ";" outside quotes and comments,
// keeping trigger bodies whole).
std::vector<QString> SepararSentencias(const QString& script);

// What a C++ procedure sees while it runs: its arguments and variables, and
// the same means a script has (result sets, messages, errors, return value).
class Contexto {
public:
    virtual ~Contexto() = default;

    // An argument or variable by name ("@Usuario"), NULL when unknown.
    virtual Valor Variable(QByteArrayView nombre) const = 0;
    virtual void FijarVariable(QByteArrayView nombre, const Valor& valor) = 0;

    // Runs statements as a script runs them, with the variables bound: result
    // sets go to the client, directives apply. False when a "@return"
    // directive ended the procedure. Texts are fixed (values travel in
    // variables): each one is prepared once per connection and kept.
    virtual bool Ejecutar(const QString& sql) = 0;
    // Runs one statement with the variables bound and answers its rows;
    // nothing goes to the client.
    virtual std::vector<std::vector<Valor>> Consultar(const QString& sql) = 0;

    // An informational message, as "@print" gives.
    virtual void Imprimir(const QString& texto) = 0;
    // Fails the call (everything written is rolled back), as "@raiserror" does.
    [[noreturn]] virtual void Error(const QString& texto, qint32 nativo = 50000,
                                    const QByteArray& estado = "42000") = 0;
    // The procedure's return value.
    virtual void Retornar(qint32 valor) = 0;
};

} // namespace Servidor
