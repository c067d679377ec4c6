#include "Fr_Pass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "NEEDED1Inicio.h"
#include "TeclaEnter.h"
#include "app/ClsAplicacion.h"
#include "app/Encrypt.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "app/NEEDED1.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "ui/FuncionesVarias.h"

namespace {
QString SinBlancosAlFinal(QString texto)
{
    while (texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    return texto;
}
} // namespace

namespace NEEDED1 {
QString ClaveCifrada(const ClsAplicacion& app, const QString& clave)
{
    const QString preparada = DatosSesion::ReemplazarComilla(SinBlancosAlFinal(clave.toUpper())) + app.BasuraUsuarios;
    return Encrypt::Encriptar(app.CEncripcionUsuarios, preparada);
}

bool CambiarClave(const QString&)
{
    Fr_Pass ventana;
    ventana.g_apl = Aplicacion;
    Plataforma::MostrarModal(&ventana);
    return ventana.Resultado;
}
}

Fr_Pass::Fr_Pass(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("Fr_Pass"));
    setWindowTitle(QStringLiteral("Cambio de Clave"));
    auto campo = [&](const char* nombre) {
        auto* f = new fpText(this);
        f->setObjectName(QLatin1String(nombre));
        f->setEchoMode(QLineEdit::Password);
        f->SetCaracteresRechazados(QStringLiteral("~'"));
        return f;
    };
    tx_claAnt = campo("tx_claAnt");
    tx_claNue = campo("tx_claNue");
    tx_claRep = campo("tx_claRep");
    auto* datos = new QGridLayout;
    auto etiqueta = [&](const char* nombre, const QString& texto, int fila) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QLatin1String(nombre));
        datos->addWidget(l, fila, 0);
    };
    etiqueta("L2", QStringLiteral("Clave Anterior:"), 0);
    etiqueta("Label1", QStringLiteral("Clave Nueva:"), 1);
    etiqueta("Label2", QStringLiteral("Repita Clave Nueva:"), 2);
    datos->addWidget(tx_claAnt, 0, 1);
    datos->addWidget(tx_claNue, 1, 1);
    datos->addWidget(tx_claRep, 2, 1);

    auto* SSFrame2 = new QGroupBox(this);
    SSFrame2->setObjectName(QStringLiteral("SSFrame2"));
    B_Aceptar = new QPushButton(QStringLiteral("&Aceptar"), SSFrame2);
    B_Aceptar->setObjectName(QStringLiteral("B_Aceptar"));
    B_Aceptar->setAutoDefault(false);
    B_PunCan = new QPushButton(QStringLiteral("&Cancelar"), SSFrame2);
    B_PunCan->setObjectName(QStringLiteral("B_PunCan"));
    B_PunCan->setAutoDefault(false);
    auto* botones = new QHBoxLayout(SSFrame2);
    botones->addStretch(1);
    botones->addWidget(B_Aceptar);
    botones->addWidget(B_PunCan);

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(datos);
    capa->addWidget(SSFrame2);
    setTabOrder(tx_claAnt, tx_claNue);
    setTabOrder(tx_claNue, tx_claRep);
    setTabOrder(tx_claRep, B_Aceptar);
    setTabOrder(B_Aceptar, B_PunCan);

    connect(B_Aceptar, &QPushButton::clicked, this, &Fr_Pass::Aceptar);
    connect(B_PunCan, &QPushButton::clicked, this, &QDialog::reject);
    FuncionesVarias::CentrarFormulario(this, false);
}

void Fr_Pass::keyPressEvent(QKeyEvent* evento)
{
    if (!AtenderTeclaEnter(this, evento))
        QDialog::keyPressEvent(evento);
}

void Fr_Pass::Reintentar()
{
    tx_claAnt->clear();
    tx_claNue->clear();
    tx_claRep->clear();
    tx_claAnt->setFocus();
}

void Fr_Pass::Aceptar()
{
    Resultado = false;
    const QString anterior = tx_claAnt->text().trimmed();
    const QString nueva = tx_claNue->text().trimmed();
    QString aviso;
    if (nueva.isEmpty())
        aviso = QStringLiteral("La nueva clave no puede ser nula");
    else if (tx_claRep->text().trimmed() != nueva)
        aviso = QStringLiteral("La nueva clave es diferente a la repeticion de la clave");
    else if (nueva == anterior)
        aviso = QStringLiteral("La nueva clave no puede ser igual a la anterior");
    if (!aviso.isEmpty()) {
        FuncionesVarias::MostrarMensaje(aviso, 0);
        Reintentar();
        return;
    }
    ClsAplicacion& app = *g_apl;
    const RespuestaGrabacion respuesta =
        RespuestaGrabacion::Grabar(app, Llamada::ConRetorno(QStringLiteral("Usuario_CambioClave2"))
                                            .Texto(NEEDED1::EmpresaSesion)
                                            .Texto(NEEDED1::UsuarioServidor())
                                            .Texto(NEEDED1::ClaveCifrada(app, tx_claAnt->text()))
                                            .Texto(NEEDED1::ClaveCifrada(app, tx_claNue->text())));
    if (respuesta.Informar(QStringLiteral("No pudo cambiarse la clave al usuario"))) {
        Resultado = true;
        accept();
    } else if (respuesta.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta) {
        reject();
    } else {
        Reintentar();
    }
}
