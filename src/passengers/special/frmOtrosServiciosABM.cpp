/*
 * Holds the working copy of one trip between the caller, two assignment dialogs and the save. The
 * caller sets Empresa, TipoOperacion and NumeroServicio before loading; Form_Load then presets the
 * boxes and, for a modification, CargarServicio replaces the presets with the stored trip.
 * ValidarDatos guards the bus dialog, the crew dialog and the save alike. The bus comes back
 * through this window's own properties while its dialog runs, the crew is read out of its dialog
 * afterwards. Grabar gathers its values partly from members and partly from labels, so both have
 * to be kept in step.
 */
#include "frmOtrosServiciosABM.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmOtrosServiciosABMInterno {

// Joins a date box and a time box into one moment. The time is rebuilt from hour and minute, so
// seconds are dropped: 14:35:20 becomes 14:35. An empty box or an unusable date gives a null
// QDateTime, which the callers detect with isValid().
QDateTime Juntar(const fpDateTime* fecha, const fpDateTime* hora)
{
    if (fecha->Vacio() || hora->Vacio() || !fecha->Fecha().isValid())
        return {};
    return QDateTime(fecha->Fecha(), QTime(hora->Hora().hour(), hora->Hora().minute()));
}

// Stricter than ValidarParada: here a blank stop fails too, because the trip can't be saved or
// given a bus or crew without both ends.
bool ParadaValida(CuadroCombo* combo)
{
    return !combo->currentText().trimmed().isEmpty() && FuncionesVarias::ComboValidarCodigo(combo);
}

} // namespace frmOtrosServiciosABMInterno
} // namespace

// Only builds, arranges and connects the controls. Nothing here may depend on Empresa,
// TipoOperacion or NumeroServicio, which are still at their defaults during construction; what
// needs them waits for Form_Load.
frmOtrosServiciosABM::frmOtrosServiciosABM(QWidget* padre) : Ventana(padre, QStringLiteral("Servicio Fuera de Línea"))
{
    fpFechaPartida = Control<fpDateTime>("fpFechaPartida");
    fpHoraPartida = Control<fpDateTime>("fpHoraPartida");
    fpFechaRegreso = Control<fpDateTime>("fpFechaRegreso");
    fpHoraRegreso = Control<fpDateTime>("fpHoraRegreso");
    for (fpDateTime* hora : {fpHoraPartida, fpHoraRegreso})
        hora->SetFormato(QStringLiteral("HH:mm"));
    cmbOrigen = Control<CuadroCombo>("cmbOrigen");
    cmbDestino = Control<CuadroCombo>("cmbDestino");
    for (CuadroCombo* c : {cmbOrigen, cmbDestino})
        c->setMinimumContentsLength(30);
    fpKilometros = Control<fpDoubleSingle>("fpKilometros");
    // Makes the framed labels that show the assignments. A width under 60 also gets a ceiling: 40
    // gives a label between 40 and 60 wide, while 220 sets just a minimum and lets the label grow.
    const auto etiqueta = [this](const char* nombre, int ancho) {
        auto* l = Control<QLabel>(nombre);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(ancho);
        if (ancho < 60)
            l->setMaximumWidth(60);   // a company code
        return l;
    };
    lblInterno = etiqueta("lblInterno", 70);
    lblEmpresaChasis = etiqueta("lblEmpresaChasis", 40);
    lblConductor1 = etiqueta("lblConductor1", 220);
    lblEmpresaConductor1 = etiqueta("lblEmpresaConductor1", 40);
    lblConductor2 = etiqueta("lblConductor2", 220);
    lblEmpresaConductor2 = etiqueta("lblEmpresaConductor2", 40);
    lblAzafata = etiqueta("lblAzafata", 220);
    lblEmpresaAzafata = etiqueta("lblEmpresaAzafata", 40);
    cmdInterno = Control<QPushButton>("cmdInterno", QStringLiteral("Interno"));
    cmdAsignarPersonal = Control<QPushButton>("cmdAsignarPersonal", QStringLiteral("Personal"));
    txtComentarios = Control<QPlainTextEdit>("txtComentarios");
    txtComentarios->setMaximumHeight(70);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    auto* partida = new QGroupBox(QStringLiteral("Partida"), this);
    F::Poner(partida, F::Fila({"Fecha", fpFechaPartida, "Hora", fpHoraPartida, F::Estirar()}));
    auto* regreso = new QGroupBox(QStringLiteral("Regreso"), this);
    F::Poner(regreso, F::Fila({"Fecha", fpFechaRegreso, "Hora", fpHoraRegreso, F::Estirar()}));
    auto* recorrido = new QGroupBox(QStringLiteral("Recorrido"), this);
    F::Poner(recorrido, F::Campos({{"Origen", cmbOrigen}, {"Destino", cmbDestino}, {"Km. a recorrer", fpKilometros}}));
    auto* asignaciones = new QGroupBox(QStringLiteral("Asignaciones"), this);
    F::Poner(asignaciones, F::Campos({{"Interno", lblEmpresaChasis, lblInterno, cmdInterno},
                                      {"Conductor 1", lblEmpresaConductor1, lblConductor1, cmdAsignarPersonal},
                                      {"Conductor 2", lblEmpresaConductor2, lblConductor2},
                                      {"Auxiliar", lblEmpresaAzafata, lblAzafata}}));
    auto* comentarios = new QGroupBox(QStringLiteral("Comentarios"), this);
    F::Poner(comentarios, F::Columna({txtComentarios}));
    F::Poner(this, F::Columna({F::Fila({partida, regreso}), recorrido, asignaciones, comentarios,
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));

    for (CuadroCombo* combo : {cmbOrigen, cmbDestino}) {
        // Runs at each change of text. The lambda copies the combo pointer, as the loop variable
        // is gone by the time a signal arrives.
        connect(combo, &QComboBox::currentTextChanged, this, [combo] {
            // The check may itself write to the combo; with signals blocked that can't start this
            // same handler again.
            const QSignalBlocker bloqueo(combo);
            FuncionesVarias::ComboValidarCodigoOpcional(false, combo);
        });
        // The warning about a bad stop waits until the focus leaves the box, so a half-typed code
        // isn't refused.
        connect(combo, &CuadroCombo::LostFocus, this, [this, combo] { ValidarParada(combo); });
    }
    connect(cmdInterno, &QPushButton::clicked, this, &frmOtrosServiciosABM::AsignarInterno);
    connect(cmdAsignarPersonal, &QPushButton::clicked, this, &frmOtrosServiciosABM::AsignarPersonal);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmOtrosServiciosABM::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    VigilarCambios({this});
}

// The order matters: boxes are configured, defaults are set and the stop lists filled before
// CargarServicio, which overwrites the defaults and checks its stops against the combos.
bool frmOtrosServiciosABM::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    FuncionesVarias::ConfigurarFecha(fpFechaPartida);
    FuncionesVarias::ConfigurarFecha(fpFechaRegreso);
    NEEDED1::ConfigurarDecimal(fpKilometros);
    const QDateTime ahora = RelojSistema::Ahora();
    fpFechaPartida->SetFecha(ahora.date());
    // The time box gets a null date, since its day lives in the separate date box. Seconds are cut
    // off to agree with what Partida() will read back.
    fpHoraPartida->SetFecha(QDate(), QTime(ahora.time().hour(), ahora.time().minute()));
    for (CuadroCombo* combo : {cmbOrigen, cmbDestino}) {
        // Filling the list and resetting the index both change the current text and would
        // otherwise run the handler connected in the constructor.
        const QSignalBlocker bloqueo(combo);
        NEEDED::CargarComboParadas(combo);
        // An empty combo selects its first entry once items arrive; -1 undoes that, so a stop has
        // to be chosen on purpose.
        combo->setCurrentIndex(-1);
    }
    if (TipoOperacion == 1)
        CargarServicio();
    return true;
}

// Copies the stored trip into the boxes, the members and the labels. Both copies of an assignment
// are needed: Grabar sends the chassis and file numbers from the members but the company codes
// from the labels. When the query fails, the values set by Form_Load stay as they are.
void frmOtrosServiciosABM::CargarServicio()
{
    ClsAplicacion& app = *Aplicacion();
    if (!app.ConsultarSQL(Llamada(QStringLiteral("tr_Vac_Cons")).Texto(Empresa).Texto(NumeroServicio)))
        return;
    // Trims each column, so a value padded with blanks counts as empty or compares cleanly later.
    const auto campo = [&app](const char* nombre) { return app.Campo(QString::fromLatin1(nombre)).trimmed(); };
    // The text must match this pattern exactly: "05/03/2024 14:30" is 5 March at 14:30. Anything
    // else, an empty column included, gives an invalid value and the boxes receive a null date and
    // time.
    const QDateTime salida = QDateTime::fromString(campo("Fecha"), QStringLiteral("dd/MM/yyyy HH:mm"));
    const QDateTime llegada = QDateTime::fromString(campo("FechaLlegada"), QStringLiteral("dd/MM/yyyy HH:mm"));
    fpFechaPartida->SetFecha(salida.date());
    fpHoraPartida->SetFecha(QDate(), salida.time());
    fpFechaRegreso->SetFecha(llegada.date());
    fpHoraRegreso->SetFecha(QDate(), llegada.time());
    for (auto [combo, texto] : {std::pair{cmbOrigen, campo("Origen")}, std::pair{cmbDestino, campo("Destino")}}) {
        // Keeps setEditText from firing the text handler; the check is then called once by hand on
        // the finished text.
        const QSignalBlocker bloqueo(combo);
        combo->setEditText(texto);
        FuncionesVarias::ComboValidarCodigoOpcional(false, combo);
    }
    fpKilometros->SetValue(campo("Kms"));
    Chasis = campo("Chasis");
    EmpresaInterno = campo("EmpresaChasis");
    Interno = campo("Interno");
    LegajoConductor1 = campo("LegajoC1");
    LegajoConductor2 = campo("LegajoC2");
    LegajoAzafata = campo("LegajoAz");
    EmpresaConductor1 = campo("EmpresaC1");
    EmpresaConductor2 = campo("EmpresaC2");
    EmpresaAzafata = campo("EmpresaAz");
    NombreConductor1 = campo("NombreC1");
    NombreConductor2 = campo("NombreC2");
    NombreAzafata = campo("NombreAz");
    txtComentarios->setPlainText(campo("Observaciones"));
    lblInterno->setText(Interno);
    lblEmpresaChasis->setText(EmpresaInterno);
    lblConductor1->setText(NombreConductor1);
    lblConductor2->setText(NombreConductor2);
    lblAzafata->setText(NombreAzafata);
    lblEmpresaConductor1->setText(EmpresaConductor1);
    lblEmpresaConductor2->setText(EmpresaConductor2);
    lblEmpresaAzafata->setText(EmpresaAzafata);
}

// Runs when a stop box loses the focus. A blank is let through, so the user can move about an
// unfinished form; text that fails the check is reported, wiped, and the focus put back on the
// box.
void frmOtrosServiciosABM::ValidarParada(CuadroCombo* combo)
{
    if (combo->currentText().trimmed().isEmpty() || FuncionesVarias::ComboValidarCodigo(combo))
        return;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una Parada valida"));
    const QSignalBlocker bloqueo(combo);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    combo->setFocus();
}

// Returns false at all times, so a check can show its message and refuse in a single return
// statement.
bool frmOtrosServiciosABM::Falla(const QString& texto)
{
    FuncionesVarias::MostrarMensaje(texto);
    return false;
}

// Read from the boxes at each call and never stored, so a check and the save that follows it see
// the same screen.
QDateTime frmOtrosServiciosABM::Partida() const { return frmOtrosServiciosABMInterno::Juntar(fpFechaPartida, fpHoraPartida); }

QDateTime frmOtrosServiciosABM::Regreso() const { return frmOtrosServiciosABMInterno::Juntar(fpFechaRegreso, fpHoraRegreso); }

// Stops at the first failure, so the user gets one message at a time. The two dates are checked on
// their own before they are compared, because the comparison means nothing with a null value.
bool frmOtrosServiciosABM::ValidarDatos()
{
    namespace I = frmOtrosServiciosABMInterno;
    if (!Partida().isValid())
        return Falla(QStringLiteral("Debe ingresar una fecha y hora de partida válidas"));
    if (!Regreso().isValid())
        return Falla(QStringLiteral("Debe ingresar una fecha y hora de regreso válidas"));
    // Equal times are refused as well: leaving and returning at 10:00 on one day fails, returning
    // at 10:01 passes.
    if (Partida() >= Regreso())
        return Falla(QStringLiteral("La fecha de regreso debe ser mayor que la de partida"));
    if (fpKilometros->Valor() <= 0)
        return Falla(QStringLiteral("Los kilómetros a recorrer deben ser mayores que cero"));
    if (!I::ParadaValida(cmbOrigen))
        return Falla(QStringLiteral("Debe ingresar una localidad de origen válida"));
    if (!I::ParadaValida(cmbDestino))
        return Falla(QStringLiteral("Debe ingresar una localidad de destino válida"));
    return true;
}

// Gives the trip to the bus dialog and takes the answer from this window's own Interno,
// EmpresaInterno and Exito, not from the dialog object.
void frmOtrosServiciosABM::AsignarInterno()
{
    if (!ValidarDatos())
        return;
    std::unique_ptr<Ventana> micros = RegistroVentanas::Crear("frmMicrosAsignar", this);
    if (!micros)
        return;
    micros->Fijar("ServicioFueraDeLinea", true)
        .Fijar("Set_ServicioFecha", Partida().toString(QStringLiteral("dd/MM/yyyy HH:mm")))
        .Fijar("EmpresaServicio", Empresa.left(3))
        .Fijar("FormLlamador", 4)
        .Fijar("ServicioOrigen", cmbOrigen->currentText())
        .Fijar("ServicioDestino", cmbDestino->currentText());
    // Exito may still be true from an earlier assignment; without this reset, cancelling the
    // dialog would look like a new choice.
    Exito = false;
    // The dialog may decline to be shown, in which case it is unloaded without ever appearing.
    if (!micros->Design()) {
        micros->Descargar();
        return;
    }
    Plataforma::MostrarModal(micros.get());
    micros->Descargar();
    if (!Exito)
        return;
    lblInterno->setText(Interno);
    // The company is cut to three characters and trimmed, and it is this label, not
    // EmpresaInterno, that Grabar sends.
    lblEmpresaChasis->setText(EmpresaInterno.left(3).trimmed());
    // The new bus sits in labels the user can't type in, so the change is marked by hand.
    MarcarCambio();
}

// Hands the present crew to the dialog and, if it was accepted, copies the result back role by
// role. Names and companies are passed in but file numbers are not, which is why the copy back
// treats an empty file number with care.
void frmOtrosServiciosABM::AsignarPersonal()
{
    if (!ValidarDatos())
        return;
    std::unique_ptr<Ventana> personal = RegistroVentanas::Crear("frmChoferesAsignar2", this);
    if (!personal)
        return;
    // The crew dialog gets plain days, without the hours that the bus dialog receives with the
    // departure.
    personal->Fijar("Empresa", Empresa.left(3))
        .Fijar("EmpresaServicio", Empresa.left(3))
        .Fijar("FechaSalida", fpFechaPartida->Fecha().toString(QStringLiteral("dd/MM/yyyy")))
        .Fijar("FechaHastaFL", fpFechaRegreso->Fecha().toString(QStringLiteral("dd/MM/yyyy")))
        .Fijar("FueraLinea", true)
        .Fijar("NombreC1", lblConductor1->text())
        .Fijar("NombreC2", lblConductor2->text())
        .Fijar("NombreAz", lblAzafata->text())
        .Fijar("EmpresaC1", lblEmpresaConductor1->text())
        .Fijar("EmpresaC2", lblEmpresaConductor2->text())
        .Fijar("EmpresaAz", lblEmpresaAzafata->text());
    Plataforma::MostrarModal(personal.get());
    if (personal->Leer("Exito").toBool()) {
        // One row per crew role, with pointers to the labels and members to update. The suffix
        // completes the dialog's property names: "Nombre" and "C1" make "NombreC1".
        struct Rol {
            QLabel* nombre;
            QLabel* empresa;
            QString* legajo;
            QString* empresaRol;
            QString* nombreRol;
            const char* sufijo;
        };
        const Rol roles[] = {{lblConductor1, lblEmpresaConductor1, &LegajoConductor1, &EmpresaConductor1, &NombreConductor1, "C1"},
                             {lblConductor2, lblEmpresaConductor2, &LegajoConductor2, &EmpresaConductor2, &NombreConductor2, "C2"},
                             {lblAzafata, lblEmpresaAzafata, &LegajoAzafata, &EmpresaAzafata, &NombreAzafata, "Az"}};
        for (const Rol& r : roles) {
            const QByteArray sufijo(r.sufijo);
            const QString nombre = personal->Leer(("Nombre" + sufijo).constData()).toString();
            const QString legajo = personal->Leer(("Legajo" + sufijo).constData()).toString().trimmed();
            r.nombre->setText(nombre);
            r.empresa->setText(personal->Leer(("Empresa" + sufijo).constData()).toString());
            // Three cases: a returned file number replaces the old one; none returned but a name
            // present means the role wasn't changed, so the old number stays; number and name both
            // empty clear it.
            if (!legajo.isEmpty())
                *r.legajo = legajo;
            else if (nombre.trimmed().isEmpty())
                r.legajo->clear();   // a role emptied in the dialog keeps no file number
            *r.empresaRol = r.empresa->text();
            *r.nombreRol = nombre;
        }
        MarcarCambio();
    }
    // Reached after a cancel too, and only once the properties have been read.
    personal->Descargar();
}

// Checks again before saving, since the boxes may have changed after an assignment dialog was
// used.
bool frmOtrosServiciosABM::Grabar()
{
    if (!ValidarDatos())
        return false;
    ClsAplicacion& app = *Aplicacion();
    const QDateTime salida = Partida();
    // One call serves adding and modifying; the last value tells them apart, "0" for a new trip or
    // the number of the stored one. The values carry no names, so their order has to be kept. The
    // departure goes as month first with a separate time, 03/05/2024 and 14:30 for 5 March, while
    // the return is one text with the day first.
    const Llamada alta = Llamada::ConRetorno(QStringLiteral("tr_Vac_Alt2"))
                             .Texto(Empresa)
                             .Texto(salida.toString(QStringLiteral("MM/dd/yyyy")))
                             .Texto(salida.toString(QStringLiteral("HH:mm")))
                             .Texto(cmbOrigen->currentText())
                             .Texto(cmbDestino->currentText())
                             .Texto(fpKilometros->Value())
                             .Texto(Chasis.trimmed())
                             .Texto(LegajoConductor1.trimmed())
                             .Texto(LegajoConductor2.trimmed())
                             .Texto(LegajoAzafata.trimmed())
                             .Texto(app.Usuario)
                             .Texto(txtComentarios->toPlainText())
                             .Texto(Regreso().toString(QStringLiteral("dd/MM/yyyy HH:mm")))
                             .Texto(lblEmpresaConductor1->text().trimmed())
                             .Texto(lblEmpresaConductor2->text().trimmed())
                             .Texto(lblEmpresaAzafata->text().trimmed())
                             .Texto(lblEmpresaChasis->text().trimmed())
                             .Texto(TipoOperacion == 1 ? NumeroServicio : QStringLiteral("0"));
    // A refused or failed save has been shown; the trip stays on screen.
    if (app.EjecutarSQL(alta) < 0)
        return false;
    // The opener, if there is one, is told of the save before this window closes.
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", true);
    // Has to precede close(), so that the saved edits no longer count as pending when the window
    // goes.
    CambiosGuardados();
    close();
    return true;
}

ZOLM_VENTANA(frmOtrosServiciosABM)

#include "moc_frmOtrosServiciosABM.cpp"
