#include "frmCerrarModulo.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/Modal.h"

namespace {
namespace frmCerrarModuloInterno {
constexpr int kSegundosCierre = 10;
} // namespace frmCerrarModuloInterno
} // namespace

std::function<void()> frmCerrarModulo::FinPrograma = [] { std::_Exit(EXIT_SUCCESS); };

frmCerrarModulo::frmCerrarModulo(QWidget* parent) : Ventana(parent, QStringLiteral("Error de Conexión"))
{
    lblMensaje = Control<QLabel>("lblMensaje");
    lblCerrar = Control<QLabel>("lblCerrar", QStringLiteral("Se cerrará la aplicación"));
    lblAdmin = Control<QLabel>("lblAdmin", QStringLiteral("De persistir el problema pongase en contacto con el administrador"));
    Image1 = Control<QLabel>("Image1");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    tmrCerrar = new QTimer(this);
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
}

bool frmCerrarModulo::Form_Load()
{
    m_segundos = 0;
    tmrCerrar->start(1000);
    return true;
}

void frmCerrarModulo::MostrarEnlacePerdido()
{
    frmCerrarModulo ventana;
    ventana.Mensaje = QStringLiteral("Se produjo un fallo en la conexión a base de datos");
    ventana.Titulo = QStringLiteral("Error de conexión");
    ventana.Design();
    Plataforma::MostrarModal(&ventana);
}

bool frmCerrarModulo::Design()
{
    Cargar();
    if (Mensaje.trimmed().isEmpty())
        Mensaje = QStringLiteral("Se produjo un fallo en la conexión a base de datos");
    lblMensaje->setText(Mensaje);
    if (Titulo.trimmed().isEmpty())
        Titulo = QStringLiteral("Fallo de Conexión");
    setWindowTitle(Titulo);
    return true;
}

void frmCerrarModulo::hideEvent(QHideEvent* event)
{
    // Hidden by Cancelar or by its caller: the countdown does not go on.
    if (!event->spontaneous())
        tmrCerrar->stop();
    Ventana::hideEvent(event);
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

#include "moc_frmCerrarModulo.cpp"
