/*
 * Fills one frameless window that serves both as the start splash and as the about window, with
 * m_splash as the switch. The constructor builds the labels with their default texts and starts
 * the timer; Form_Load then picks the module's name and its INI file from the application title
 * and replaces the defaults with the deciphered branding. Both Form_Load and the timer read
 * m_splash, so the mode has to be set between construction and load. A key, or a click on most of
 * the surface, closes the window.
 */
#include "frmSplash.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/ConfiguracionPC.h"
#include "ui/NEEDED1.h"
#include "app/DatosSesion.h"
#include "app/Desencrypt.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Mensajes.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmSplashInterno {
bool EsTituloTrafico(const QString& titulo)
{
    // Both spellings count as the same module. The accented one needs QStringLiteral, because
    // QLatin1String would read a UTF-8 "á" as two characters and never match.
    return titulo == QStringLiteral("Zolm - Tráfico") || titulo == QLatin1String("Zolm - Trafico");
}

// The INI file that holds the branding texts of the running module.
QString IniDeMarca(const QString& titulo)
{
    if (titulo == QStringLiteral("Zolm - Administración"))
        return QStringLiteral("Ulmar32.ini");
    if (titulo == QLatin1String("Zolm - Ventas"))
        return QStringLiteral("Kesto32.ini");
    // Any other title gives an empty name, which Form_Load takes as "no INI file" and so reads no
    // branding.
    return EsTituloTrafico(titulo) ? QStringLiteral("Vardel32.ini") : QString();
}

QString NombreModulo(const QString& titulo)
{
    if (titulo == QStringLiteral("Zolm - Administración"))
        return QStringLiteral("Módulo Administración de Tráfico y Ventas");
    if (titulo == QLatin1String("Zolm - Ventas"))
        return QStringLiteral("Módulo Gestión de Ventas");
    return EsTituloTrafico(titulo) ? QStringLiteral("Módulo Gestión de Tráfico")
                                   : QStringLiteral("Módulo de Gestión Operativa");
}
} // namespace frmSplashInterno
} // namespace

frmSplash::frmSplash(QWidget* padre) : Ventana(padre, QString(), QString(), Qt::FramelessWindowHint | Qt::Dialog)
{
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    marco->setLineWidth(2);
    marco->setObjectName(QStringLiteral("fraSplash"));
    // The id selector keeps the gradient on this frame alone, while the QLabel rule reaches the
    // labels placed inside it.
    marco->setStyleSheet(QStringLiteral("#fraSplash { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                        "stop:0 #1f3f6e, stop:1 #3b6ea8); } QLabel { color: white; }"));
    auto etiqueta = [&](const char* nombre, const QString& texto) {
        auto* l = Control<QLabel>(nombre, texto);
        l->setWordWrap(true);
        // Clicks on a label go through eventFilter first, where each label can react in its own
        // way.
        l->installEventFilter(this);
        return l;
    };
    lblModulo = etiqueta("lblModulo", QString());
    QFont grande = lblModulo->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.8);
    grande.setBold(true);
    lblModulo->setFont(grande);
    lblVersion = etiqueta("lblVersion", QString());
    lblCopyRight = etiqueta("lblCopyRight", QStringLiteral("Todos los derechos reservados."));
    lblEmpresa = etiqueta("lblEmpresa", QStringLiteral("Zolm Sistemas"));
    lblDireccion = etiqueta("lblDireccion", QString());
    lblTelefono = etiqueta("lblTelefono", QString());
    lblWeb = etiqueta("lblWeb", QString());
    lblWeb->setCursor(Qt::PointingHandCursor);
    QFont subrayada = lblWeb->font();
    subrayada.setUnderline(true);
    lblWeb->setFont(subrayada);

    // Adding the labels to marco's layout makes them children of marco, which is what brings them
    // under its style sheet.
    auto* capa = new QVBoxLayout(marco);
    capa->setContentsMargins(28, 24, 28, 20);
    capa->addWidget(lblModulo);
    capa->addWidget(lblVersion);
    capa->addStretch(1);
    for (QLabel* l : {lblCopyRight, lblEmpresa, lblDireccion, lblTelefono, lblWeb})
        capa->addWidget(l);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(marco);
    resize(480, 300);

    tmrMostrar = new QTimer(this);
    tmrMostrar->setInterval(1000);
    // The mode is tested at each tick, since the timer starts before SetMostrarComoSplash can be
    // called. In about mode the tick does nothing.
    connect(tmrMostrar, &QTimer::timeout, this, [this] {
        if (m_splash)
            close();
    });
    tmrMostrar->start();
}

bool frmSplash::Form_Load()
{
    const QString titulo = Plataforma::TituloAplicacion();
    lblVersion->setText(QStringLiteral("Versión ") + DatosSesion::GetVersion());
    const QString archivo = frmSplashInterno::IniDeMarca(titulo);
    const QString ini = archivo.isEmpty() ? QString() : Plataforma::ArchivoDelPrograma(archivo);
    const QString clave = NEEDED1::ClaveMarca();
    const QList<std::pair<QLabel*, std::pair<const char*, int>>> textos{
        {lblCopyRight, {"Texto", 1500}}, {lblEmpresa, {"Empresa", 250}}, {lblDireccion, {"Direccion", 250}},
        {lblTelefono, {"Telefono", 250}}, {lblWeb, {"Web", 250}}};
    for (const auto& [etiqueta, llave] : textos) {
        const QString cifrado = ini.isEmpty() ? QString()
                              : NEEDED1::LeerIni(QStringLiteral("Copyright"), QLatin1String(llave.first), llave.second, QString(), ini);
        const QString texto = Desencrypt::Desencriptar(clave, cifrado);
        // An empty result keeps the constructor's text, so lblEmpresa still shows "Zolm Sistemas"
        // while lblDireccion stays blank.
        if (!texto.isEmpty())
            etiqueta->setText(texto);
    }
    lblWeb->setVisible(!m_splash);
    lblModulo->setText(frmSplashInterno::NombreModulo(titulo));
    return true;
}

void frmSplash::mousePressEvent(QMouseEvent* evento)
{
    close();
    Ventana::mousePressEvent(evento);
}

void frmSplash::keyPressEvent(QKeyEvent*)
{
    close();
}

// Only mouse presses are handled here. The web label opens its page and the version label does
// nothing, both leaving the window open; the other labels close it. Returning true stops the press
// from reaching mousePressEvent, which would close the window in those two cases as well.
bool frmSplash::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::MouseButtonPress)
        return Ventana::eventFilter(objeto, evento);
    if (objeto == lblWeb) {
        FuncionesVarias::AbrirPaginaWeb(lblWeb->text());
        return true;
    }
    if (objeto != lblVersion)
        close();
    return true;
}

#include "moc_frmSplash.cpp"
