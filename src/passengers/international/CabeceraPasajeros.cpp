/*
 * Carries the common behaviour of the passenger-list headers: opening, loading, editing and
 * saving. Abrir creates the concrete window, sets its properties and shows it modally; the derived
 * class makes the fields and then calls CrearComandos and PrepararApertura. Loading steps through
 * the pending results of one call, with LeerCabecera and CargarPaisesCabecera each taking the next
 * one. Aplicacion() holds the current row for all of them, so a row has to be read before another
 * query is made.
 */
#include "CabeceraPasajeros.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "passengers/international/Tripulacion.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

// Overwrites domain, fleet number and engine with what the server returns. A blank chassis number
// or a failed query leaves the three fields as they are.
void CabeceraPasajeros::CargarDatosChasis()
{
    const QString chasis = fpChasisNro->text();
    if (chasis.trimmed().isEmpty())
        return;
    ClsAplicacion* app = Aplicacion();
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Servicios_PasajerosInt_Cabecera_DatosChasis")).Texto(chasis)))
        return;
    fpDominio->setText(app->Campo(QStringLiteral("Dominio")).trimmed());
    fpInterno->setText(app->Campo(QStringLiteral("Interno")).trimmed());
    fpMotorNro->setText(app->Campo(QStringLiteral("Motor Nro")).trimmed());
}

// A failed query gives the same empty string as a country without a code.
QString CabeceraPasajeros::ObtenerCodigoPaisInt(const QString& codigo)
{
    ClsAplicacion* app = Aplicacion();
    if (app->ConsultarSQL(Llamada(QStringLiteral("Servicios_PasajerosInt_CodigoPaisInt")).Texto(codigo)))
        return app->Campo(QStringLiteral("CodigoPaisInt")).trimmed();
    return QString();
}

void CabeceraPasajeros::Abrir(Ventana* llamador, const char* clase, const QString& empresa, const QString& servicio, const QString& fecha,
                              bool permiso, int aplicacionExistente, const QString& rutinaVisaBrasil)
{
    // A class name that yields no window ends the call with nothing opened.
    std::unique_ptr<Ventana> cabecera = RegistroVentanas::Crear(clase, llamador);
    if (!cabecera)
        return;
    // The names must match the Q_PROPERTY declarations, and the values must be in place before the
    // window is shown, because PrepararApertura reads them.
    cabecera->Fijar("Empresa", empresa)
        .Fijar("Servicio", servicio)
        .Fijar("Fecha", fecha)
        .Fijar("PermisoPasajeroInt", permiso)
        .Fijar("AplicacionExistente", aplicacionExistente)
        .Fijar("RutinaVisaBrasil", rutinaVisaBrasil);
    // Control comes back once the window is closed; it is then unloaded, and the unique_ptr
    // deletes it on return.
    Plataforma::MostrarModal(cabecera.get());
    cabecera->Descargar();
}

namespace {
// Fecha comes month first, so "03/05/2024 14:30" is the fifth of March. A date without its time
// does not match the format and gives an invalid value, which the callers test for.
QDateTime Salida(const QString& fecha) { return QDateTime::fromString(fecha.trimmed(), QStringLiteral("MM/dd/yyyy HH:mm")); }
} // namespace

// Turns "03/05/2024 14:30" into "05/03/2024 14:30"; a text that does not parse is shown untouched.
QString CabeceraPasajeros::FechaMostrada() const
{
    const QDateTime salida = Salida(Fecha);
    return salida.isValid() ? salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : Fecha;
}

Llamada& CabeceraPasajeros::ConSalida(Llamada& llamada) const
{
    const QDateTime salida = Salida(Fecha);
    return salida.isValid() ? llamada.FechaHora(salida) : llamada.Texto(Fecha);
}

// The derived class must have made fpChasisNro already, since its signal is connected here.
// cmdVolver is made once, before or after cmdAceptar according to volverPrimero.
void CabeceraPasajeros::CrearComandos(bool volverPrimero)
{
    cmdImprimirVisas = Control<QPushButton>("cmdImprimirVisas", QStringLiteral("Impr. &Tarjetas E/S"));
    if (volverPrimero)
        cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    if (!volverPrimero)
        cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdTraficoAceptar = Control<QPushButton>("cmdTraficoAceptar", QStringLiteral("&Aceptar"));
    cmdTraficoCancelar = Control<QPushButton>("cmdTraficoCancelar", QStringLiteral("&Cancelar"));

    connect(fpChasisNro, &QLineEdit::editingFinished, this, &CabeceraPasajeros::CargarDatosChasis);
    for (QPushButton* b : {cmdAceptar, cmdTraficoAceptar})
        connect(b, &QPushButton::clicked, this, &CabeceraPasajeros::Aceptar);
    for (QPushButton* b : {cmdVolver, cmdTraficoCancelar})
        connect(b, &QPushButton::clicked, this, &QWidget::close);
    // Goes through the virtual method, so the derived header decides what is printed.
    connect(cmdImprimirVisas, &QPushButton::clicked, this, [this] { ImprimirTarjetasES(); });
    // The header's data: the bus, the crew, the crossing.
    VigilarCambios({this});
}

void CabeceraPasajeros::Aceptar()
{
    if (!GrabarCabecera())
        return;
    // Comes before close() so that the window no longer counts its edits as pending when it
    // closes.
    CambiosGuardados();
    close();
}

void CabeceraPasajeros::PrepararApertura(std::initializer_list<fpText*> textos, std::initializer_list<fpDateTime*> fechas)
{
    FuncionesVarias::CentrarFormulario(this);
    // Host 1 keeps the traffic pair and host 2 the window's own pair; with any other value both
    // frames stay as they were.
    if (AplicacionExistente == 1)
        panFondo->hide();
    else if (AplicacionExistente == 2)
        fraBotones->hide();
    for (fpText* t : textos)
        NEEDED1::ConfigurarTexto(t, false);
    for (fpDateTime* f : fechas)
        FuncionesVarias::ConfigurarFecha(f);
    if (AplicacionExistente == 1)
        cmdImprimirVisas->hide();
    lblEmpresa->setText(Empresa);
    lblServicio->setText(Servicio);
    lblFecha->setText(FechaMostrada());
}

// The order of the tests matters: a result must be pending before it is read, and read before its
// rows are counted. On success its row is the current one, ready for MostrarManifiesto.
bool CabeceraPasajeros::LeerCabecera()
{
    ClsAplicacion* app = Aplicacion();
    return app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false) && app->cantidad() >= 1;
}

// Needs the row LeerCabecera left current. Setting the chassis number from code does not emit
// editingFinished, so the lookup does not replace the stored bus data.
void CabeceraPasajeros::MostrarManifiesto(bool recortarDocumento)
{
    ClsAplicacion* app = Aplicacion();
    const auto c = [app](const QString& nombre) { return app->Campo(nombre); };
    fpDominio->setText(c(QStringLiteral("Dominio")));
    fpInterno->setText(c(QStringLiteral("Interno")));
    fpNacion->setText(c(QStringLiteral("Nacion")));
    fpConFecha->SetValue(c(QStringLiteral("ConFecha")).trimmed());
    fpSalidaDe->setText(c(QStringLiteral("SalidaDe")));
    fpEntradaA->setText(c(QStringLiteral("EntradaA")));
    fpPor->setText(c(QStringLiteral("Por")));
    txtConsignadoA->setText(c(QStringLiteral("ConsignadoA")));
    fpHoraCabecera->SetValue(c(QStringLiteral("HoraCabecera")).trimmed());
    fpChasisNro->setText(c(QStringLiteral("ChasisNro")));
    fpMotorNro->setText(c(QStringLiteral("MotorNro")));
    // The crew reads through the same field reader, hence from the same row.
    for (int i = 0; i < 4; ++i)
        Tripulacion::Cargar(Tripulante(i), i, c, recortarDocumento);
}

// `extra` runs while the row is still current, so it can read further fields. If no row came, the
// countries keep their previous values and `extra` is not called.
void CabeceraPasajeros::CargarPaisesCabecera(const std::function<void()>& extra)
{
    ClsAplicacion* app = Aplicacion();
    if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false) && app->cantidad() > 0) {
        CodigoPaisCabeceraOrigen = app->Campo(QStringLiteral("CodigoPaisCabeceraOrigen")).trimmed();
        CodigoPaisCabeceraDestino = app->Campo(QStringLiteral("CodigoPaisCabeceraDestino")).trimmed();
        PaisCabeceraOrigen = app->Campo(QStringLiteral("PaisCabeceraOrigen")).trimmed();
        if (extra)
            extra();
    }
    // Relies on HayMasResultados itself moving to the next result, since the body is empty; it
    // leaves none pending for the next query.
    while (app->HayMasResultados())
        ;
}

// The search covers nested children too, while labels and buttons keep their state.
void CabeceraPasajeros::HabilitarEdicion(QWidget* marco, bool habilitado)
{
    for (QWidget* w : marco->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            w->setEnabled(habilitado);
}

// Filled by position, so the order must follow the members of Tripulacion::Cabecera. The country
// codes are empty until CargarPaisesCabecera has read them.
Tripulacion::Cabecera CabeceraPasajeros::CabeceraTarjetas(const QString& opcion1, const QString& opcion2) const
{
    return {Empresa, Servicio, Fecha, CodigoPaisCabeceraOrigen, CodigoPaisCabeceraDestino, PaisCabeceraOrigen, opcion1, opcion2};
}

#include "moc_CabeceraPasajeros.cpp"
