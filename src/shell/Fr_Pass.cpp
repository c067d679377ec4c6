#include "Fr_Pass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/NEEDED1.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "ui/FuncionesVarias.h"

Fr_Pass::Fr_Pass(QWidget* padre) : Ventana(padre, QStringLiteral("Cambio de Clave"))
{
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;
    Opciones.Escape = TeclaEscape::Cierra;
    L2 = Control<QLabel>("L2", QStringLiteral("Clave Anterior:"));
    Label1 = Control<QLabel>("Label1", QStringLiteral("Clave Nueva:"));
    Label2 = Control<QLabel>("Label2", QStringLiteral("Repita Clave Nueva:"));
    tx_claAnt = Control<fpText>("tx_claAnt");
    tx_claNue = Control<fpText>("tx_claNue");
    tx_claRep = Control<fpText>("tx_claRep");
    SSFrame2 = Control<QGroupBox>("SSFrame2");
    B_Aceptar = Control<QPushButton>("B_Aceptar", QStringLiteral("&Aceptar"));
    B_PunCan = Control<QPushButton>("B_PunCan", QStringLiteral("&Cancelar"));
    for (fpText* clave : {tx_claAnt, tx_claNue, tx_claRep}) {
        clave->setEchoMode(QLineEdit::Password);
        clave->SetCaracteresRechazados(QStringLiteral("~'"));
    }

    auto* datos = new QGridLayout;
    datos->addWidget(L2, 0, 0);
    datos->addWidget(tx_claAnt, 0, 1);
    datos->addWidget(Label1, 1, 0);
    datos->addWidget(tx_claNue, 1, 1);
    datos->addWidget(Label2, 2, 0);
    datos->addWidget(tx_claRep, 2, 1);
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

#include "moc_Fr_Pass.cpp"
