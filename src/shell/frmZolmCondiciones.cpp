/*
 * Shows a local conditions document and turns the user's answer into m_aceptadas, which the opener
 * reads through CondicionesAceptadas. The buttons hide the window instead of closing it, and each
 * one sets the answer first. DocumentoHTML, CondicionId and VerCondiciones are inputs: Form_Load
 * uses the first and the last to choose between the full question and a window with only "Cerrar",
 * and RegistrarAceptacion sends CondicionId when the user accepts.
 */
#include "frmZolmCondiciones.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/NEEDED1.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/ArchivosPrograma.h"
#include "ui/FuncionesVarias.h"

frmZolmCondiciones::frmZolmCondiciones(QWidget* padre) : Ventana(padre, QStringLiteral("Condiciones"))
{
    auto* titulo = Control<QLabel>("lblTitulo", QStringLiteral("Zolm - Condiciones de uso"));
    QFont fuente = titulo->font();
    fuente.setBold(true);
    fuente.setPointSizeF(fuente.pointSizeF() * 1.4);
    titulo->setFont(fuente);
    auto* nota = Control<QLabel>("lblNota", QStringLiteral("Por favor lea cuidadosamente las licencias de utilizacion."));
    WebBrowser1 = Control<QTextBrowser>("WebBrowser1");
    // The viewer must not follow links itself, or the conditions would be replaced by another
    // page. Web links go to the user's browser; other schemes, such as mailto, do nothing.
    WebBrowser1->setOpenLinks(false);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [](const QUrl& enlace) {
        const QString esquema = enlace.scheme().toLower();
        if (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
            FuncionesVarias::AbrirPaginaWeb(enlace.toString());
    });
    optAceptar = Control<QRadioButton>("optAceptar", QStringLiteral("Si, acepto las condiciones"));
    optNoAceptar = Control<QRadioButton>("optNoAceptar", QStringLiteral("No, no acepto las condiciones"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    // Accepting takes an explicit choice: the button is enabled by a click on optAceptar and
    // disabled again by one on optNoAceptar.
    cmdAceptar->setEnabled(false);
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdError = Control<QPushButton>("cmdError", QStringLiteral("&Cerrar"));
    cmdError->setVisible(false);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(titulo);
    capa->addWidget(nota);
    capa->addWidget(WebBrowser1, 1);
    capa->addWidget(optAceptar);
    capa->addWidget(optNoAceptar);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdError);
    capa->addLayout(botones);
    resize(620, 520);

    connect(optAceptar, &QRadioButton::clicked, this, [this] { cmdAceptar->setEnabled(true); });
    connect(optNoAceptar, &QRadioButton::clicked, this, [this] { cmdAceptar->setEnabled(false); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        // The answer counts as accepted only if it was also recorded. After a failed recording the
        // window still hides, with m_aceptadas false.
        m_aceptadas = RegistrarAceptacion();
        hide();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        m_aceptadas = false;
        hide();
    });
    connect(cmdError, &QPushButton::clicked, this, [this] {
        // "Cerrar" counts as accepted in both cases that show it: the view-only mode and a
        // document that was not found.
        m_aceptadas = true;
        hide();
    });
}

bool frmZolmCondiciones::FileExists(const QString& ruta)
{
    // An empty path or a folder does not count as a document.
    return !ruta.isEmpty() && QFileInfo(ruta).isFile();
}

bool frmZolmCondiciones::Form_Load()
{
    const auto soloCerrar = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{cmdAceptar, cmdCancelar, optAceptar, optNoAceptar})
            w->setVisible(false);
        cmdError->setVisible(true);
    };
    const QString ruta = Plataforma::ArchivoDelPrograma(DocumentoHTML);
    if (FileExists(ruta)) {
        WebBrowser1->setSource(QUrl::fromLocalFile(ruta));
        if (VerCondiciones)
            soloCerrar();
    } else {
        // With no document there is nothing to accept, so the user gets the message and then only
        // "Cerrar". The load still succeeds.
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ha ocurrido un error, no se encuentra el archivo de condiciones de uso"), 0);
        WebBrowser1->clear();
        soloCerrar();
    }
    return true;
}

// Sends the server user and CondicionId, in that order, and returns what Informar makes of the
// reply; that value becomes m_aceptadas.
bool frmZolmCondiciones::RegistrarAceptacion()
{
    // An answer without a row is a refusal, never an end of the program.
    return RespuestaGrabacion::Grabar(*Aplicacion(), Llamada::Directa(QStringLiteral("Zolm_Condiciones_LeidasActualizar"))
                                                                .Texto(NEEDED1::UsuarioServidor())
                                                                .Texto(CondicionId))
        .Informar(QStringLiteral("No se pudo registrar la aceptación de las condiciones de uso"));
}

#include "moc_frmZolmCondiciones.cpp"
