/*
 * Lets the user pick between the number the server proposes and one typed by hand for a single
 * departure. Loading selects the automatic choice, shows the data the caller set and asks the
 * server for the proposal; the radio buttons switch the number field on or off. Aceptar checks the
 * typed number, sends the update and hides the window only once the server answers "0". The window
 * hides instead of closing and leaves its result in Exito for the caller to read.
 */
#include "frmServiciosOrdenSalidaAutomatico.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/fpLongInteger.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmServiciosOrdenSalidaAutomatico::frmServiciosOrdenSalidaAutomatico(QWidget* padre)
    : Ventana(padre, QStringLiteral("Orden de Salida del Servicio"))
{
    Opciones.Centrar = false;
    txtServicio = Control<QLabel>("txtServicio");
    txtServicioFecha = Control<QLabel>("txtServicioFecha");
    txtServicioHora = Control<QLabel>("txtServicioHora");
    txtServicioOrigen = Control<QLabel>("txtServicioOrigen");
    txtServicioLinea = Control<QLabel>("txtServicioLinea");
    txtNroOrdenActual = Control<QLabel>("txtNroOrdenActual");
    txtNroOrdenSalidaTentativo = Control<QLabel>("txtNroOrdenSalidaTentativo");
    for (QLabel* dato : {txtServicio, txtServicioFecha, txtServicioHora, txtServicioOrigen, txtServicioLinea, txtNroOrdenActual,
                         txtNroOrdenSalidaTentativo}) {
        QFont negrita = dato->font();
        negrita.setBold(true);
        dato->setFont(negrita);
    }
    optNroOrdenSalidaAsigAutomatico = Control<QRadioButton>("optNroOrdenSalidaAsig", QStringLiteral("Nro. Orden Salida Automático"), QStringLiteral("A"));
    optNroOrdenSalidaAsigManual = Control<QRadioButton>("optNroOrdenSalidaAsigManual", QStringLiteral("Nro. Orden Salida Manual"), QStringLiteral("M"));
    fpNroOrdenSalida = Control<fpLongInteger>("fpNroOrdenSalida");
    fpNroOrdenSalida->setMaximumWidth(90);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Campos({
                           {"Servicio:", txtServicio, "Fecha:", txtServicioFecha, "Hora:", txtServicioHora},
                           {"Origen:", txtServicioOrigen, "Línea:", F::Control(txtServicioLinea).Ocupa(3)},
                           {"Nro. Orden Actual:", F::Control(txtNroOrdenActual).Ocupa(5)},
                       }),
                       F::Fila({optNroOrdenSalidaAsigAutomatico, txtNroOrdenSalidaTentativo, F::Estirar()}),
                       F::Fila({optNroOrdenSalidaAsigManual, fpNroOrdenSalida, F::Estirar()}),
                       F::Botones({}, {cmdAceptar, cmdCancelar}),
                   }));
    // The height comes from the layout, so this has to follow the placing of the controls.
    resize(FuncionesVarias::TwipsAPixeles(6200, this, Qt::Horizontal), sizeHint().height());

    // One connection is enough: the two options exclude each other, so choosing either one toggles
    // the automatic one.
    connect(optNroOrdenSalidaAsigAutomatico, &QRadioButton::toggled, this, &frmServiciosOrdenSalidaAutomatico::ElegirTipo);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosOrdenSalidaAutomatico::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosOrdenSalidaAutomatico::Cancelar);
    VigilarCambios({this});
}

bool frmServiciosOrdenSalidaAutomatico::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    FuncionesVarias::ConfigurarEntero(fpNroOrdenSalida);
    optNroOrdenSalidaAsigAutomatico->setChecked(true);
    // setChecked emits toggled only when the state changes; the direct call sets up the number
    // field even if the option was already checked.
    ElegirTipo();
    txtServicio->setText(ServicioCodigo);
    txtServicioFecha->setText(ServicioFecha);
    txtServicioHora->setText(ServicioHora);
    txtServicioOrigen->setText(ServicioCabeceraOrigen);
    txtServicioLinea->setText(ServicioLinea);
    txtNroOrdenActual->setText(ServicioNroOrdenSalidaOri);
    CargarNroOrdenPosible();
    return true;
}

// The current number as the server gets it, where a service without one counts as "0": " 12 "
// gives "12" and blanks give "0". The label on screen keeps the caller's text as it came.
QString frmServiciosOrdenSalidaAutomatico::NroActual() const
{
    const QString actual = ServicioNroOrdenSalidaOri.trimmed();
    return actual.isEmpty() ? QStringLiteral("0") : actual;
}

void frmServiciosOrdenSalidaAutomatico::CargarNroOrdenPosible()
{
    ClsAplicacion& app = *Aplicacion();
    const QDateTime salida = QDateTime::fromString(ServicioFecha.trimmed() + QLatin1Char(' ') + ServicioHora.trimmed(),
                                                   QStringLiteral("dd/MM/yyyy HH:mm"));
    // The proposal is only shown. If the query does not succeed the label keeps its text, and a
    // number can still be typed by hand.
    if (app.ConsultarSQL(Llamada(QStringLiteral("frmServiciosOrdenSalidaAutomatico_Design"))
                             .Texto(EmpresaServicio)
                             .Texto(ServicioCodigo)
                             .FechaHora(salida)
                             .Texto(ServicioCabeceraOrigen)
                             .Texto(NroActual())))
        txtNroOrdenSalidaTentativo->setText(app.Campo(QStringLiteral("NroOrdenSalidaAuto")));
}

void frmServiciosOrdenSalidaAutomatico::ElegirTipo()
{
    const bool automatico = optNroOrdenSalidaAsigAutomatico->isChecked();
    fpNroOrdenSalida->setEnabled(!automatico);
    QPalette colores = fpNroOrdenSalida->palette();
    // palette() is the window's own, not the field's, so returning to the manual choice brings
    // back the normal background after the tint.
    colores.setColor(QPalette::Base, automatico ? QColor(255, 224, 192) : palette().color(QPalette::Base));
    colores.setColor(QPalette::Disabled, QPalette::Base, automatico ? QColor(255, 224, 192) : palette().color(QPalette::Base));
    fpNroOrdenSalida->setPalette(colores);
}

bool frmServiciosOrdenSalidaAutomatico::ValidarNroManual()
{
    // Zero counts as nothing typed: manual with 0 is refused, manual with 12 passes, and automatic
    // passes with any value, since the field is disabled then.
    if (!optNroOrdenSalidaAsigManual->isChecked() || fpNroOrdenSalida->Valor() != 0)
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Debe indicar un Nro de Orden de Salida Manual."));
    fpNroOrdenSalida->setFocus();
    return false;
}

void frmServiciosOrdenSalidaAutomatico::Aceptar()
{
    if (!ValidarNroManual())
        return;
    ClsAplicacion& app = *Aplicacion();
    const QDateTime salida = QDateTime::fromString(ServicioFecha.trimmed() + QLatin1Char(' ') + ServicioHora.trimmed(),
                                                   QStringLiteral("dd/MM/yyyy HH:mm"));
    // The letter tells the server which choice was made; the field's value travels in both cases,
    // and the proposal on the label is not sent. The departure is built from the same two texts as
    // in CargarNroOrdenPosible, so both calls point at the same service.
    const Llamada actualizar = Llamada(QStringLiteral("Servicios_OrdenSalida_Automatico_Update"))
                                   .Texto(EmpresaServicio)
                                   .Texto(ServicioCodigo)
                                   .FechaHora(salida)
                                   .Texto(ServicioCabeceraOrigen)
                                   .Texto(NroActual())
                                   .Texto(fpNroOrdenSalida->Value())
                                   .Texto(optNroOrdenSalidaAsigManual->isChecked() ? QStringLiteral("M") : QStringLiteral("A"))
                                   .Texto(app.Usuario);
    if (!app.ConsultarSQL(actualizar))
        return;
    // The first column is the result code and the second the text to show. On any code but "0" the
    // window stays open with Exito as it was, so the user can change the number and try again.
    if (app.Campo(1).trimmed() != QLatin1String("0")) {
        FuncionesVarias::MostrarMensaje(app.Campo(2).trimmed(), vb::vbCritical);
        return;
    }
    // hide() keeps the object, and with it Exito, for the caller that reads it once the modal
    // display ends.
    Exito = true;
    hide();
}

void frmServiciosOrdenSalidaAutomatico::Cancelar()
{
    if (!PuedeSalir())
        return;
    Exito = false;
    hide();
}

ZOLM_VENTANA(frmServiciosOrdenSalidaAutomatico)

#include "moc_frmServiciosOrdenSalidaAutomatico.cpp"
