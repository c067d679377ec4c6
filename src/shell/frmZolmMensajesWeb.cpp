/*
 * Shows one message, given by Titulo and URL, a moment after the window is built. The constructor
 * lays out the viewer and starts a single-shot timer; when it fires, Navegar reads both fields and
 * either hands a web address to the browser or loads a local file.
 */
#include "frmZolmMensajesWeb.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/ArchivosPrograma.h"
#include "ui/FuncionesVarias.h"

frmZolmMensajesWeb::frmZolmMensajesWeb(QWidget* padre) : Ventana(padre, QStringLiteral("Mensaje"))
{
    SSSplitter1 = Control<QSplitter>("SSSplitter1");
    SSSplitter1->setOrientation(Qt::Vertical);
    WebBrowser1 = Control<QTextBrowser>("WebBrowser1");
    // Links never load inside the viewer: http and https ones open in the browser, others are
    // ignored.
    WebBrowser1->setOpenLinks(false);
    SSPanel1 = Control<QFrame>("SSPanel1");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    SSSplitter1->addWidget(WebBrowser1);
    SSSplitter1->addWidget(SSPanel1);
    auto* panel = new QHBoxLayout(SSPanel1);
    panel->addStretch(1);
    panel->addWidget(cmdAceptar);
    panel->addSpacing(13);
    SSSplitter1->setStretchFactor(0, 1);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(SSSplitter1);
    resize(640, 480);

    connect(cmdAceptar, &QPushButton::clicked, this, &QWidget::hide);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [](const QUrl& enlace) {
        const QString esquema = enlace.scheme().toLower();
        if (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
            FuncionesVarias::AbrirPaginaWeb(enlace.toString());
    });
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    // The half second runs from construction, not from showing. Titulo and URL must be set before
    // it ends, as Navegar runs once and later values are not picked up.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmZolmMensajesWeb::Navegar);
    Timer1->start();
}

void frmZolmMensajesWeb::Navegar()
{
    setWindowTitle(Titulo);
    if (URL.startsWith(QLatin1String("http"))) {
        const QUrl direccion(URL.trimmed());
        const QString esquema = direccion.scheme();
        // The prefix test alone would also let through a scheme such as "httpx", so the parsed
        // scheme is compared exactly.
        if (esquema == QLatin1String("http") || esquema == QLatin1String("https")) {
            FuncionesVarias::AbrirPaginaWeb(direccion.toString());
            // Escaping keeps the address readable as text: "a=1&b=2" goes into the page as
            // "a=1&amp;b=2".
            WebBrowser1->setHtml(QStringLiteral("<p>El mensaje se abrió en el navegador:</p><p>%1</p>")
                                     .arg(direccion.toString().toHtmlEscaped()));
        }
        return;
    }
    const QString ruta = Plataforma::ArchivoDelPrograma(URL);
    // An empty path leaves the viewer blank.
    if (!ruta.isEmpty())
        WebBrowser1->setSource(QUrl::fromLocalFile(ruta));
}

void frmZolmMensajesWeb::keyReleaseEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape)
        hide();
    Ventana::keyReleaseEvent(evento);
}

#include "moc_frmZolmMensajesWeb.cpp"
