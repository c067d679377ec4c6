#pragma once
// Test registry: each test class registers itself with ZOLM_PRUEBA(Clase) and
// the shared main runs them all (ZOLM_PRUEBA=Clase in the environment runs one).
// The message-box and modal-show hooks are on for every test: no test can
// block on a real dialog. Before every test function (and every row of its
// data table) the runner clears what the hooks recorded and queued and puts
// the program clock back, so a class needs no init() of its own for that; in
// a day's last 30 seconds it waits for the next day, so that no test function
// runs across midnight.

#include <QMetaMethod>
#include <QObject>
#include <QProcess>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/Mensajes.h"
#include "platform/Modal.h"

class Ventana;

namespace Pruebas {

using Fabrica = std::function<std::unique_ptr<QObject>()>;
bool Registrar(const char* nombre, Fabrica fabrica);

// Clears what the hooks recorded and queued (the runner does it before every
// test function; call it inside a test to start counting afresh).
void LimpiarGanchos();

// The question a window asks before changes the user did not save are
// lost, where the window has no question of its own.
inline const QString kPerderCambios =
    QStringLiteral("Se perderán los cambios que no haya guardado.\r\n\r\n¿Está seguro de que desea salir?");

// Texts of the message boxes shown since the last clean.
QStringList TextosMostrados();
// The same texts, taken: the shown boxes and the queued answers are cleared,
// so the next call starts afresh.
QStringList TomarTextosMostrados();

// A file's bytes (empty when it cannot be read), and a file written whole.
QByteArray LeerArchivo(const QString& ruta);
void EscribirArchivo(const QString& ruta, const QByteArray& bytes);

// Empty when the window, with the frame a desktop puts around it (the
// offscreen screen puts none), lies inside its screen's work area; else
// where it stands.
QString FueraDelArea(const Ventana& ventana);

// The text of a PDF file as pdftotext lays it out; empty when it cannot be read.
QString TextoDePdf(const QString& pdf);

// Whether the data row with this index (0, 1, ...) belongs to the part
// ZOLM_PARTE names ("k/N": rows whose index modulo N is k - 1); true for
// every row when it names none.
bool EnEstaParte(int fila);

// The program's folder of the test class running: an empty folder of its
// own, which the runner points the program at (the user's folders are the
// class's own too). A test that points the program elsewhere puts it back here.
QString CarpetaDelPrograma();

// The program's clock as quoted SQL literals for a test's own statements, as
// the tables hold dates: today moved by `dias` ('yyyy-MM-dd') and now moved
// by `dias` and `horas` ('yyyy-MM-dd HH:mm:ss'). A test's SQL builds its
// dates from these, never from SQLite's 'now' (the workstation's clock, in UTC).
QString HoySql(int dias = 0);
QString AhoraSql(int dias = 0, int horas = 0);

// What the runner does before each test function: the hooks cleared, the clock
// put back, a day's last 30 seconds waited out.
void AntesDeCadaPrueba();

// Helpers a test runs as programs of their own (two programs on one database,
// a program killed while it holds something): the test program started again
// with ZOLM_AYUDANTE=<name> runs, instead of the tests, the helper registered
// under that name (ZOLM_AYUDANTE(name, function)) with the arguments it was
// given, and ends with the code the helper answers. It keeps the user's
// folders of the test program that started it.
using Ayudante = std::function<int(const QStringList& argumentos)>;
bool RegistrarAyudante(const char* nombre, Ayudante ayudante);
// Starts a helper; its standard input and output are the caller's, its errors
// go to the test's own. It runs until it ends or the caller kills it.
std::unique_ptr<QProcess> IniciarAyudante(const QString& nombre, const QStringList& argumentos);
// The embedded server's errors for calls whose arguments do not fit their
// procedure's header, since the last test function began; taking them clears
// them. A test function that leaves one fails (the runner checks after it),
// also when the client swallowed the error.
QStringList TomarLlamadasFueraDeContrato();
void VerificarContrato();

// The test class as the runner runs it: the same object, whose meta-object
// calls AntesDeCadaPrueba() before its init() (or before the test function
// when the class has no init()). Qt Test finds and calls the slots through
// the meta-object it is given; this one is the class's own with the call
// function wrapped.
template <class Clase>
class Registrada final : public Clase {
public:
    const QMetaObject* metaObject() const override { return &Meta(); }

private:
    static const QMetaObject& Meta()
    {
        static const QMetaObject meta = [] {
            QMetaObject m = Clase::staticMetaObject;
            m.d.static_metacall = &Llamar;
            return m;
        }();
        return meta;
    }

    static void Llamar(QObject* objeto, QMetaObject::Call llamada, int indice, void** argumentos)
    {
        if (llamada == QMetaObject::InvokeMetaMethod) {
            static const bool conInit = Clase::staticMetaObject.indexOfSlot("init()") >= 0;
            const QMetaMethod metodo = Meta().method(Meta().methodOffset() + indice);
            const bool esInit = metodo.methodSignature() == "init()";
            const bool esPrueba = metodo.access() == QMetaMethod::Private && metodo.name() == QTest::currentTestFunction();
            if (esInit || (!conInit && esPrueba))
                AntesDeCadaPrueba();
            Clase::staticMetaObject.d.static_metacall(objeto, llamada, indice, argumentos);
            if (esPrueba)
                VerificarContrato();
            return;
        }
        Clase::staticMetaObject.d.static_metacall(objeto, llamada, indice, argumentos);
    }
};

} // namespace Pruebas

#define ZOLM_AYUDANTE(nombre, funcion)                                                             \
    static const bool zolm_ayudante_##nombre = Pruebas::RegistrarAyudante(#nombre, funcion);

// A class whose data rows are many and slow (every window of the program)
// registers in parts: CTest runs it as Clase.1 ... Clase.N, each with
// ZOLM_PARTE=k/N, and its data function keeps the rows EnEstaParte() says.
// Run by hand without ZOLM_PARTE, it runs every row.
#define ZOLM_PRUEBA_EN_PARTES(Clase, partes) ZOLM_PRUEBA(Clase)

#define ZOLM_PRUEBA(Clase)                                                                         \
    static const bool zolm_registro_##Clase = Pruebas::Registrar(                                  \
        #Clase, [] { return std::unique_ptr<QObject>(new Pruebas::Registrada<Clase>); });
