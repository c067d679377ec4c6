/*
 * Shows one service with its current state and, once confirmed, asks the server to switch it to
 * the opposite state. The caller sets the Q_PROPERTY members first; showEvent copies them into the
 * labels and m_estado, and B_Aceptar_Click works from those copies, except for EmpresaServicio and
 * PermisoExtraordinario, which it reads directly. The server's answer code then decides whether to
 * finish quietly, ask a second question or just show the message. Both buttons hide the window, so
 * the caller can still read Exito from it afterwards.
 */
#include "frmServiciosEstadoCambiar.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ServicioSeleccionado.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEstadoCambiarInterno {
// The answer of the state procedure is read by position: code, message.
const FormaRespuesta kPorPosicion{1, 2};
} // namespace frmServiciosEstadoCambiarInterno
} // namespace

frmServiciosEstadoCambiar::frmServiciosEstadoCambiar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Cambio Estado Servicio en Venta"))
{
    auto* marco = Control<QGroupBox>("fraServicio");
    auto* grilla = new QGridLayout(marco);
    const auto valor = [this](const char* nombre) {
        auto* l = Control<QLabel>(nombre);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(110);
        QFont negrita = l->font();
        negrita.setBold(true);
        l->setFont(negrita);
        return l;
    };
    Tx_SerCod = valor("Tx_SerCod");
    Tx_FecSal = valor("Tx_FecSal");
    Tx_HorSal = valor("Tx_HorSal");
    Tx_EstAct = valor("Tx_EstAct");
    const QStringList titulos = {QStringLiteral("Servicio:"), QStringLiteral("Fecha:"), QStringLiteral("Hora:"),
                                 QStringLiteral("Estado Actual")};
    const QList<QLabel*> valores = {Tx_SerCod, Tx_FecSal, Tx_HorSal, Tx_EstAct};
    // Titles and values are paired by index, so both lists need the same order and length: i = 2
    // puts "Hora:" beside Tx_HorSal in row 2.
    for (int i = 0; i < valores.size(); ++i) {
        grilla->addWidget(new QLabel(titulos[i], marco), i, 0);
        grilla->addWidget(valores[i], i, 1);
    }
    lblMensaje = Control<QLabel>("lblMensaje", QStringLiteral("Nuevo Estado "));
    lblMensaje->setWordWrap(true);
    lblMensaje->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    B_Aceptar = Control<QPushButton>("B_Aceptar", QStringLiteral("&Aceptar"));
    B_Cancelar = Control<QPushButton>("B_Cancelar", QStringLiteral("&Cancelar"));

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(B_Aceptar);
    botones->addWidget(B_Cancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(lblMensaje);
    capa->addLayout(botones);
    setMinimumWidth(380);

    connect(B_Aceptar, &QPushButton::clicked, this, &frmServiciosEstadoCambiar::B_Aceptar_Click);
    connect(B_Cancelar, &QPushButton::clicked, this, &frmServiciosEstadoCambiar::B_Cancelar_Click);
    NoSonCambios({this});
}

bool frmServiciosEstadoCambiar::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this, false);
    return true;
}

// Filling the labels here rather than in the constructor lets the properties be set after
// construction, and a window shown again after hide() picks up its new values.
void frmServiciosEstadoCambiar::showEvent(QShowEvent* evento)
{
    Ventana::showEvent(evento);
    Tx_SerCod->setText(ServicioCodigo);
    Tx_FecSal->setText(ServicioFecha);
    Tx_HorSal->setText(ServicioHora);
    Tx_EstAct->setText(ServicioEstado);
    // Only "AC" counts as on sale; any other text, empty included, gets the warning for putting it
    // on sale. B_Aceptar_Click splits the states the same way, so both tests must change together.
    lblMensaje->setText(ServicioEstado == QLatin1String("AC")
                            ? QStringLiteral("Atención: VA A SACAR DE LA VENTA el Servicio Seleccionado.  ¿Está Seguro?")
                            : QStringLiteral("Atención: VA A PONER A LA VENTA el Servicio Seleccionado. ¿Está Seguro ?"));
    m_estado = ServicioEstado;
}

void frmServiciosEstadoCambiar::B_Aceptar_Click()
{
    namespace I = frmServiciosEstadoCambiarInterno;
    ClsAplicacion& app = *Aplicacion();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The two labels are joined into one text to parse, then written month first and without
    // seconds: 5 March 2024 at 14:30 goes out as "03/05/2024 14:30".
    const QDateTime salida =
        ServicioSeleccionado::LeerFechaHora(Tx_FecSal->text().trimmed() + QLatin1Char(' ') + Tx_HorSal->text().trimmed());
    const QString fecha = salida.toString(QStringLiteral("MM/dd/yyyy HH:mm"));
    const QString codigo = Tx_SerCod->text();
    const QString nuevo = m_estado == QLatin1String("AC") ? QStringLiteral("IN") : QStringLiteral("AC");
    // Each use builds a new call with the same five values in the same order, so the forced retry
    // below can append one more argument.
    const auto llamada = [&](const QString& estado) {
        return Llamada(QStringLiteral("Servicios_Estado_Modificar2"))
            .Texto(EmpresaServicio).Texto(codigo).Texto(fecha).Texto(estado).Texto(app.Usuario);
    };
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, llamada(nuevo), I::kPorPosicion);
    // Restored before any question appears; override cursors stack, so the one set above needs
    // exactly this one restore.
    QGuiApplication::restoreOverrideCursor();
    // Code 0 needs no notice, and without an answer there is no code to act on, so both go
    // straight to the end.
    if (r.EstadoRespuesta() != RespuestaGrabacion::Estado::SinRespuesta && r.Codigo() != 0) {
        if (r.Codigo() == 1) {
            if (Plataforma::MsgBox(r.Mensaje() + QStringLiteral(" ¿Desea activarlo de todas maneras?"), vb::vbYesNo | vb::vbCritical,
                                   QStringLiteral("Atención"), this)
                == vb::vbYes) {
                // The confirmed activation's answer is read too: a refusal is shown.
                RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Servicios_Estado_Activar"))
                                                    .Texto(EmpresaServicio).Texto(codigo).Texto(fecha).Texto(app.Usuario))
                    .Informar();
            }
        } else if (r.Codigo() == 2 && PermisoExtraordinario && nuevo == QLatin1String("IN")) {
            // Only an inactivation is forced: a blocked activation is not turned into one.
            if (Plataforma::MsgBox(r.Mensaje() + QStringLiteral("\r¿Desea desactivar el servicio de todas maneras?"),
                                   vb::vbYesNo | vb::vbQuestion, QStringLiteral("Atención"), this)
                == vb::vbYes) {
                // Same values as the first attempt plus a trailing 1; a refusal of this one is
                // only shown, with no further question.
                const RespuestaGrabacion forzada =
                    RespuestaGrabacion::Grabar(app, llamada(QStringLiteral("IN")).Entero(1), I::kPorPosicion);
                if (forzada.EstadoRespuesta() != RespuestaGrabacion::Estado::SinRespuesta && forzada.Codigo() != 0)
                    FuncionesVarias::MostrarMensaje(forzada.Mensaje().trimmed());
            }
        } else {
            // Code 2 lands here too when the user lacks PermisoExtraordinario or the request was
            // an activation.
            FuncionesVarias::MostrarMensaje(r.Mensaje().trimmed());
        }
    }
    Exito = true;
    hide();
}

void frmServiciosEstadoCambiar::B_Cancelar_Click()
{
    Exito = false;
    hide();
}

void frmServiciosEstadoCambiar::closeEvent(QCloseEvent* evento)
{
    // hide() sends no close event, so this runs for a real close and does not undo the true left
    // by B_Aceptar_Click.
    Exito = false;
    Ventana::closeEvent(evento);
}

ZOLM_VENTANA(frmServiciosEstadoCambiar)

#include "moc_frmServiciosEstadoCambiar.cpp"
