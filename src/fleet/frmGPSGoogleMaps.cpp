/*
 * Turns a latitude and longitude given as text into a web map address and opens it in the browser.
 * Form_Load runs Design, which checks both coordinates, builds the address on the configured map
 * host and shows it as a link, and then starts a one-shot timer. The window closes through Salir,
 * from the button or after the timer's message.
 */
#include "frmGPSGoogleMaps.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <cmath>

#include "app/ConfiguracionInstalacion.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmGPSGoogleMapsInterno {

// A coordinate in decimal degrees within its range, or nothing.
bool LeerGrados(const QString& texto, double limite, double* grados)
{
    // The comma is replaced before the number is read, so "-34,6" gives -34.6 whatever the user's
    // locale is, while "1.234,5" becomes "1.234.5" and is refused.
    bool esNumero = false;
    *grados = QLocale::c().toDouble(frmGPSGoogleMaps::ReemplazarComa(texto).trimmed(), &esNumero);
    // The reader also accepts "inf" and "nan", which are refused here. The limits are inclusive,
    // so 180 passes as a longitude.
    return esNumero && std::isfinite(*grados) && std::fabs(*grados) <= limite;
}

// The fewest digits that read back as the same number, with a decimal point in any locale.
QString Grados(double valor) { return QLocale::c().toString(valor, 'g', QLocale::FloatingPointShortest); }

} // namespace frmGPSGoogleMapsInterno
} // namespace

frmGPSGoogleMaps::frmGPSGoogleMaps(QWidget* padre)
    : Ventana(padre, QStringLiteral("Google Maps (Beta)"))
{
    lblDireccion = Control<QLabel>("lblDireccion");
    lblDireccion->setWordWrap(true);
    lblDireccion->setTextInteractionFlags(Qt::TextBrowserInteraction);
    lblDireccion->setMinimumWidth(420);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(SegundosAbierta * 1000);
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(lblDireccion, 1);
    todo->addLayout(botones);

    connect(Timer1, &QTimer::timeout, this, &frmGPSGoogleMaps::Timer1_Timer);
    connect(cmdSalir, &QPushButton::clicked, this, &frmGPSGoogleMaps::Salir);
    // The label does not open links by itself; it reports the click, and the address goes through
    // the same function Design uses.
    connect(lblDireccion, &QLabel::linkActivated, this,
            [](const QString& direccion) { FuncionesVarias::AbrirPaginaWeb(direccion); });
}

bool frmGPSGoogleMaps::Form_Load()
{
    // The result is not looked at: with an invalid position the window still opens, shows the
    // message and closes on the timer.
    Design();
    Timer1->start();
    return true;
}

QString frmGPSGoogleMaps::ReemplazarComa(const QString& texto)
{
    // replace() changes the string in place, so it works on a copy.
    return QString(texto).replace(QLatin1Char(','), QLatin1Char('.'));
}

QUrl frmGPSGoogleMaps::DireccionMapa(const QString& servidor, double latitud, double longitud)
{
    QString texto = servidor.trimmed();
    if (!texto.contains(QLatin1String("://")))
        texto.prepend(QStringLiteral("http://"));
    QUrl base(texto, QUrl::StrictMode);
    const QString esquema = base.scheme().toLower();
    // An unreadable address, one without a host or one of another scheme gives way to the default
    // server.
    if (!base.isValid() || base.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        base = QUrl(ConfiguracionInstalacion::ServidorMapasPredeterminado());

    QUrl direccion;
    direccion.setScheme(base.scheme().toLower());
    direccion.setHost(base.host());
    direccion.setPort(base.port());
    direccion.setPath(QStringLiteral("/maps"));
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("f"), QStringLiteral("q"));
    consulta.addQueryItem(QStringLiteral("hl"), QStringLiteral("en"));
    consulta.addQueryItem(QStringLiteral("q"), frmGPSGoogleMapsInterno::Grados(latitud) + QStringLiteral(", ") +
                                                   frmGPSGoogleMapsInterno::Grados(longitud));
    consulta.addQueryItem(QStringLiteral("spn"), QStringLiteral("0.006478,0.013497"));
    consulta.addQueryItem(QStringLiteral("t"), QStringLiteral("k"));
    consulta.addQueryItem(QStringLiteral("om"), QStringLiteral("1"));
    consulta.addQueryItem(QStringLiteral("iwloc"), QStringLiteral("addr"));
    direccion.setQuery(consulta);
    return direccion;
}

bool frmGPSGoogleMaps::Design()
{
    double latitud = 0, longitud = 0;
    if (!frmGPSGoogleMapsInterno::LeerGrados(Latitud, 90, &latitud) ||
        !frmGPSGoogleMapsInterno::LeerGrados(Longitud, 180, &longitud)) {
        // Direccion() must not keep the address of an earlier position.
        m_direccion.clear();
        lblDireccion->setText(QStringLiteral("La posición informada por la unidad no es válida."));
        return false;
    }
    ConfiguracionInstalacion instalacion;
    ConfiguracionInstalacion::Cargar(&instalacion);
    m_direccion =
        DireccionMapa(instalacion.ServidorMapas.isEmpty() ? ConfiguracionInstalacion::ServidorMapasPredeterminado()
                                                          : instalacion.ServidorMapas,
                      latitud, longitud);
    const QString texto = m_direccion.toString(QUrl::FullyEncoded);
    // Both texts go into one arg() call because the encoded address contains sequences such as
    // "%20", which a second chained call would take for a placeholder. Escaping turns the "&"
    // between the parameters into valid HTML.
    lblDireccion->setText(QStringLiteral("El mapa de la posición se abrió en el navegador:<br><a href=\"%1\">%2</a>")
                              .arg(texto.toHtmlEscaped(), texto.toHtmlEscaped()));
    FuncionesVarias::AbrirPaginaWeb(texto);
    return true;
}

void frmGPSGoogleMaps::Timer1_Timer()
{
    // The 120 is written out in the text, so it has to be changed together with SegundosAbierta.
    FuncionesVarias::MostrarMensaje(QStringLiteral("Han pasado 120 segundos. Se cerrara la ventana."));
    Salir();
}

void frmGPSGoogleMaps::Salir() { close(); }

ZOLM_VENTANA(frmGPSGoogleMaps)

#include "moc_frmGPSGoogleMaps.cpp"
