/*
 * Shows, adds or updates the platform notice that one agency keeps for one service departure. On
 * load, CargarDatos copies the service key into display-only fields and looks for an existing
 * notice. Whether it finds a row sets m_esNuevo, and that flag later decides which of two stored
 * procedures Grabar calls. Empresa, Servicio, Fecha and FechaDMA must therefore be set before the
 * window loads, since the lookup and the save both send the first three. Grabar validates first,
 * closes the window only after the database call succeeds, and otherwise leaves it open.
 */
#include "frmServiciosPlataformaNotificacion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/ColorWindows.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosPlataformaNotificacionInterno {

// Returns the same field it receives, so the constructor can create, lock and assign a control in
// one expression.
QLineEdit* SoloMostrar(QLineEdit* campo)
{
    campo->setReadOnly(true);
    // Read-only text can still take the focus, so this makes Tab and clicks pass over the field.
    campo->setFocusPolicy(Qt::NoFocus);
    QPalette paleta = campo->palette();
    // Windows colours keep red in the lowest byte: 0xC0FFFF is red 255, green 255, blue 192, a
    // pale yellow.
    paleta.setColor(QPalette::Base, ColorDeWindows(0xC0FFFF));
    campo->setPalette(paleta);
    return campo;
}

// Reads a database flag that may come as a number, a word or a letter. Blanks and case are dropped
// first, so " S " and "TRUE" count as true. Anything outside the four forms is false, including an
// empty value and "si".
bool Verdadero(const QString& valor)
{
    const QString v = valor.trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("-1") || v == QLatin1String("true") || v == QLatin1String("s");
}

} // namespace frmServiciosPlataformaNotificacionInterno
} // namespace

frmServiciosPlataformaNotificacion::frmServiciosPlataformaNotificacion(QWidget* padre)
    : Ventana(padre, QStringLiteral("Notificacion de Ingreso o Egreso del Coche a la Plataforma"))
{
    namespace I = frmServiciosPlataformaNotificacionInterno;
    fraServicio = Control<QGroupBox>("fraServicio");
    txtEmpresa = I::SoloMostrar(Control<QLineEdit>("txtEmpresa"));
    txtServicio = I::SoloMostrar(Control<QLineEdit>("txtServicio"));
    txtFecha = I::SoloMostrar(Control<QLineEdit>("txtFecha"));
    txtSolicitante = Control<fpText>("txtSolicitante");
    txtSolicitante->setMaxLength(50);
    txtNroOrden = Control<fpText>("txtNroOrden");
    txtNroOrden->setMaxLength(10);
    txtNroOrden->setMaximumWidth(120);
    txtFechaPedido = Control<fpDateTime>("txtFechaPedido");
    chkNotificado = Control<QCheckBox>("chkNotificado", QStringLiteral("Notificado"));
    fraBotones = Control<QWidget>("fraBotones");
    cmdTraficoAcepta = Control<QPushButton>("cmdTraficoAcepta", QStringLiteral("&Aceptar"));
    cmdTraficoCancelar = Control<QPushButton>("cmdTraficoCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraBotones, F::Botones({}, {cmdTraficoAcepta, cmdTraficoCancelar}).Margenes(0));
    F::Poner(this, F::Columna({F::Marco(fraServicio, F::Campos({{"Empresa", txtEmpresa},
                                                               {"Servicio", txtServicio},
                                                               {"Fecha", txtFecha},
                                                               {"Solicitante", txtSolicitante},
                                                               {"Nro de Orden", F::Fila({txtNroOrden, F::Estirar()})},
                                                               {"Fecha de Pedido", F::Fila({txtFechaPedido, F::Estirar()})},
                                                               {"", chkNotificado}})),
                               fraBotones}));
    // Wide enough for the whole caption.
    resize(600, 300);

    // The result of Grabar is ignored here; a refused save shows itself by the window staying
    // open.
    connect(cmdTraficoAcepta, &QPushButton::clicked, this, &frmServiciosPlataformaNotificacion::Grabar);
    connect(cmdTraficoCancelar, &QPushButton::clicked, this, &QWidget::close);
    VigilarCambios({this});
}

frmServiciosPlataformaNotificacion::~frmServiciosPlataformaNotificacion() = default;

bool frmServiciosPlataformaNotificacion::Form_Load()
{
    CargarDatos();
    return true;
}

// The fields are configured before any stored value is put into them. The lookup uses the company,
// service, departure and the workstation's agency, so a notice is found per agency. The screen
// shows FechaDMA, while Fecha is the form of the departure that goes to the procedures.
void frmServiciosPlataformaNotificacion::CargarDatos()
{
    namespace I = frmServiciosPlataformaNotificacionInterno;
    txtEmpresa->setText(Empresa);
    txtServicio->setText(Servicio);
    txtFecha->setText(FechaDMA);
    NEEDED1::ConfigurarTexto(txtSolicitante, false);
    NEEDED1::ConfigurarTexto(txtNroOrden, false);
    FuncionesVarias::ConfigurarFecha(txtFechaPedido);
    ClsAplicacion& app = *Aplicacion();
    const Llamada diseno = Llamada(QStringLiteral("frmServiciosPlataformaNotificacion_Design"))
                               .Texto(Empresa)
                               .Texto(Servicio)
                               .Texto(Fecha)
                               .Texto(app.Agencia);
    // The row count is read only when the query itself succeeded, because && stops at the first
    // false.
    const bool hay = app.ConsultarSQL(diseno) && app.cantidad() > 0;
    if (hay) {
        txtSolicitante->setText(app.Campo(QStringLiteral("Solicitante")));
        txtNroOrden->setText(app.Campo(QStringLiteral("NroOrden")));
        txtFechaPedido->SetValue(app.Campo(QStringLiteral("FechaPedido")).trimmed());
        chkNotificado->setChecked(I::Verdadero(app.Campo(QStringLiteral("Notificado"))));
    } else {
        // A notice that does not exist yet cannot be marked as given, and the insert call has no
        // argument for the mark. The box opens up once the notice is loaded from a stored row.
        chkNotificado->setEnabled(false);
    }
    // Grabar depends on this flag to choose between insert and update.
    m_esNuevo = !hay;
}

QString frmServiciosPlataformaNotificacion::FechaPedidoEnviada() const
{
    // An empty field is said as the empty date, never as a missing argument.
    if (txtFechaPedido->Vacio() || !txtFechaPedido->Fecha().isValid())
        return QStringLiteral("01/01/1900");
    // Month comes first and neither part is padded: 5 March goes out as 3/5 and the year.
    return txtFechaPedido->Fecha().toString(QStringLiteral("M/d/yyyy"));
}

// An unmarked notice may be saved with blanks in it. Ticking the box makes the applicant, the
// order number and the request date compulsory. The fields are checked in the order of the list,
// and the first one missing gets the message and the focus.
bool frmServiciosPlataformaNotificacion::Validar()
{
    if (!chkNotificado->isChecked())
        return true;
    const std::pair<QWidget*, const char*> requeridos[] = {
        {txtSolicitante, "Debe ingresar el nombre del solicitante"},
        {txtNroOrden, "Debe ingresar el numero de orden"},
        {txtFechaPedido, "Debe ingresar la fecha de pedido"}};
    for (const auto& [campo, mensaje] : requeridos) {
        // The date control is asked through its own Vacio; the others are compared as trimmed
        // text, so a field of blanks counts as missing.
        const bool falta = campo == txtFechaPedido ? txtFechaPedido->Vacio()
                                                   : FuncionesVarias::TextoDeControl(campo).trimmed().isEmpty();
        if (falta) {
            FuncionesVarias::MostrarMensaje(QString::fromUtf8(mensaje));
            campo->setFocus();
            return false;
        }
    }
    return true;
}

bool frmServiciosPlataformaNotificacion::Grabar()
{
    if (!Validar())
        return false;
    ClsAplicacion& app = *Aplicacion();
    // The two calls take different arguments. The insert ends with the user and the agency and
    // carries no mark; the update sends the mark as "1" or "0" before the request date and carries
    // no agency. Keep each sequence as it is when adding an argument.
    const Llamada grabar = m_esNuevo ? Llamada(QStringLiteral("Servicios_Notificacion_Plataforma_Insert"))
                                           .Texto(Empresa)
                                           .Texto(Servicio)
                                           .Texto(Fecha)
                                           .Texto(txtSolicitante->text())
                                           .Texto(txtNroOrden->text())
                                           .Texto(FechaPedidoEnviada())
                                           .Texto(Aplicacion()->Usuario)
                                           .Texto(app.Agencia)
                                     : Llamada(QStringLiteral("Servicios_Notificacion_Plataforma_Update"))
                                           .Texto(Empresa)
                                           .Texto(Servicio)
                                           .Texto(Fecha)
                                           .Texto(txtSolicitante->text())
                                           .Texto(txtNroOrden->text())
                                           .Texto(chkNotificado->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                                           .Texto(FechaPedidoEnviada())
                                           .Texto(Aplicacion()->Usuario);
    // Only a negative result is a failure, so a result of zero still closes the window.
    if (app.EjecutarSQL(grabar) < 0)
        return false;
    // The edits are declared saved before close(), so that closing does not find them still
    // pending.
    CambiosGuardados();
    close();
    return true;
}

ZOLM_VENTANA(frmServiciosPlataformaNotificacion)

#include "moc_frmServiciosPlataformaNotificacion.cpp"
