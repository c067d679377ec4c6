#include "frmZolmCondiciones.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "NEEDED1Inicio.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "app/NEEDED1.h"
#include "platform/ArchivosPrograma.h"
#include "ui/FuncionesVarias.h"

frmZolmCondiciones::frmZolmCondiciones(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmZolmCondiciones"));
    setWindowTitle(QStringLiteral("Condiciones"));
    auto* titulo = new QLabel(QStringLiteral("Zolm - Condiciones de uso"), this);
    QFont fuente = titulo->font();
    fuente.setBold(true);
    fuente.setPointSizeF(fuente.pointSizeF() * 1.4);
    titulo->setFont(fuente);
    auto* nota = new QLabel(QStringLiteral("Por favor lea cuidadosamente las licencias de utilizacion."), this);
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenLinks(false);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [](const QUrl& enlace) {
        const QString esquema = enlace.scheme().toLower();
        if (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
            FuncionesVarias::AbrirPaginaWeb(enlace.toString());
    });
    optAceptar = new QRadioButton(QStringLiteral("Si, acepto las condiciones"), this);
    optAceptar->setObjectName(QStringLiteral("optAceptar"));
    optNoAceptar = new QRadioButton(QStringLiteral("No, no acepto las condiciones"), this);
    optNoAceptar->setObjectName(QStringLiteral("optNoAceptar"));
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setEnabled(false);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdError = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdError->setObjectName(QStringLiteral("cmdError"));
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
        m_aceptadas = RegistrarAceptacion();
        hide();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        m_aceptadas = false;
        hide();
    });
    connect(cmdError, &QPushButton::clicked, this, [this] {
        m_aceptadas = true;
        hide();
    });
}

bool frmZolmCondiciones::FileExists(const QString& ruta)
{
    return !ruta.isEmpty() && QFileInfo(ruta).isFile();
}

void frmZolmCondiciones::Form_Load()
{
    const QString ruta = Plataforma::ArchivoDelPrograma(DocumentoHTML);
    if (FileExists(ruta)) {
        WebBrowser1->setSource(QUrl::fromLocalFile(ruta));
    } else {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ha ocurrido un error, no se encuentra el archivo de condiciones de uso"), 0);
        WebBrowser1->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{cmdAceptar, cmdCancelar, optAceptar, optNoAceptar})
            w->setVisible(false);
        cmdError->setVisible(true);
    }
}

bool frmZolmCondiciones::RegistrarAceptacion()
{
    // An answer without a row is a refusal, never an end of the program.
    return RespuestaGrabacion::Grabar(*NEEDED1::Aplicacion, Llamada::Directa(QStringLiteral("Zolm_Condiciones_LeidasActualizar"))
                                                                .Texto(NEEDED1::UsuarioServidor())
                                                                .Texto(CondicionId))
        .Informar(QStringLiteral("No se pudo registrar la aceptación de las condiciones de uso"));
}

void frmZolmCondiciones::showEvent(QShowEvent* evento)
{
    if (!m_cargada) {
        m_cargada = true;
        Form_Load();
    }
    QDialog::showEvent(evento);
}
