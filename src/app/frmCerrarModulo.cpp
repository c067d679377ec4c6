#include "frmCerrarModulo.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

namespace frmCerrarModuloInterno {
constexpr int kSegundosCierre = 10;
}

std::function<void()> frmCerrarModulo::FinPrograma = [] { std::_Exit(EXIT_SUCCESS); };

frmCerrarModulo::frmCerrarModulo(QWidget* parent)
    : QDialog(parent)
    , lblMensaje(new QLabel(this))
    , lblCerrar(new QLabel(QStringLiteral("Se cerrará la aplicación"), this))
    , lblAdmin(new QLabel(
          QStringLiteral("De persistir el problema pongase en contacto con el administrador"), this))
    , Image1(new QLabel(this))
    , cmdAceptar(new QPushButton(QStringLiteral("&Aceptar"), this))
    , cmdCancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
    , tmrCerrar(new QTimer(this))
{
    setObjectName(QStringLiteral("frmCerrarModulo"));
    setWindowTitle(QStringLiteral("Error de Conexión"));
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    lblCerrar->setObjectName(QStringLiteral("lblCerrar"));
    lblAdmin->setObjectName(QStringLiteral("lblAdmin"));
    Image1->setObjectName(QStringLiteral("Image1"));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    tmrCerrar->setObjectName(QStringLiteral("tmrCerrar"));

    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(lado));
    Image1->setAlignment(Qt::AlignTop);
    for (QLabel* l : {lblMensaje, lblCerrar, lblAdmin})
        l->setWordWrap(true);

    auto* textos = new QVBoxLayout;
    textos->addWidget(lblMensaje);
    textos->addWidget(lblCerrar);
    textos->addWidget(lblAdmin);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(Image1);
    cuerpo->addLayout(textos, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cuerpo);
    raiz->addLayout(botones);

    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmCerrarModulo::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmCerrarModulo::cmdCancelar_Click);
    connect(tmrCerrar, &QTimer::timeout, this, &frmCerrarModulo::tmrCerrar_Timer);
    tmrCerrar->start(1000);
}

void frmCerrarModulo::Design()
{
    if (Mensaje.trimmed().isEmpty())
        Mensaje = QStringLiteral("Se produjo un fallo en la conexión a base de datos");
    lblMensaje->setText(Mensaje);
    if (Titulo.trimmed().isEmpty())
        Titulo = QStringLiteral("Fallo de Conexión");
    setWindowTitle(Titulo);
}

void frmCerrarModulo::hideEvent(QHideEvent* event)
{
    // Hidden by Cancelar or by its caller: the countdown does not go on.
    if (!event->spontaneous())
        tmrCerrar->stop();
    QDialog::hideEvent(event);
}

void frmCerrarModulo::cmdAceptar_Click() { Terminar(); }

void frmCerrarModulo::cmdCancelar_Click() { reject(); }

void frmCerrarModulo::tmrCerrar_Timer()
{
    ++m_segundos;
    if (m_segundos >= frmCerrarModuloInterno::kSegundosCierre) {
        Terminar();
        return;
    }
    setWindowTitle(Titulo + QStringLiteral(" <Se cerrará la aplicación en ")
                   + QString::number(frmCerrarModuloInterno::kSegundosCierre - m_segundos) + QStringLiteral(" segs>"));
}

void frmCerrarModulo::Terminar()
{
    tmrCerrar->stop();
    FinPrograma();
}
