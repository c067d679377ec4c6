/*
 * Lets the user replace one value of one bus. The constructor builds the window from the Textos a
 * derived dialog hands in, Form_Load asks the design procedure for the current value and the
 * candidates, and Aceptar writes the chosen one. Empresa and Chasis must be filled before loading,
 * because both procedures take them as their first parameters. ColumnaDato steers loading and
 * saving alike: when it is empty the item's text is written, otherwise the integer stored with the
 * item.
 */
#include "DialogoDatoMicro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "Unidades.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

// m_textos copies the struct but not the characters its pointers refer to, so the strings passed
// in must outlive the dialog; literals do.
DialogoDatoMicro::DialogoDatoMicro(QWidget* padre, const Textos& textos, const QString& tituloInicial)
    : Ventana(padre, tituloInicial)
    , m_textos(textos)
{
    lblInterno = Control<QLabel>("lblInterno");
    lblActual = Control<QLabel>("lblActual");
    for (QLabel* valor : {lblInterno, lblActual})
        valor->setFrameShape(QFrame::StyledPanel);
    cboLista = Control<CuadroCombo>(textos.Lista);
    cboLista->setMinimumContentsLength(30);
    cmdSeleccionar = Control<QPushButton>(textos.Boton);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    auto* nuevo = new QHBoxLayout;
    nuevo->addWidget(cboLista, 1);
    nuevo->addWidget(cmdSeleccionar);
    auto* datos = new QFormLayout;
    datos->addRow(QStringLiteral("Interno"), lblInterno);
    datos->addRow(QString::fromUtf8(textos.Actual), lblActual);
    datos->addRow(QString::fromUtf8(textos.Nuevo), nuevo);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addStretch();
    todo->addLayout(botones);

    // Validation may rewrite the text being typed; with the signals blocked, that rewrite does not
    // enter this handler again.
    connect(cboLista, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cboLista);
        FuncionesVarias::ComboValidarCodigo(cboLista);
    });
    // On leaving the list, text whose code matches no item is emptied, so what remains can be
    // found by Aceptar.
    connect(cboLista, &CuadroCombo::LostFocus, this, [this] {
        if (FuncionesVarias::ComboBuscarCodigo(cboLista, CuadroCombo::CodigoDe(cboLista->currentText())) < 0) {
            const QSignalBlocker bloqueo(cboLista);
            cboLista->setEditText(QString());
        }
    });
    // Enter completes the typed text from the list. The key code comes by pointer and is set to 0,
    // so whoever reads it afterwards no longer sees Enter.
    connect(cboLista, &CuadroCombo::KeyDown, this, [this](int* codigo, int) {
        if (*codigo == Plataforma::Tecla::Enter) {
            const QSignalBlocker bloqueo(cboLista);
            FuncionesVarias::ComboBuscarTexto(cboLista);
            *codigo = 0;
        }
    });
    ComboBusqueda::Unir(cboLista, cmdSeleccionar,
                        {.Titulo = QString::fromUtf8(textos.Selector),
                         .AyudaBoton = QString::fromUtf8(textos.Ayuda),
                         .Icono = style()->standardIcon(QStyle::SP_FileDialogContentsView),
                         .CtrlS = ComboBusqueda::Atajo::AlPulsar,
                         .FocoAlCombo = true});
    connect(cmdAceptar, &QPushButton::clicked, this, &DialogoDatoMicro::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The value chosen; leaving without it asks only when one was chosen.
    Opciones.AlSalirConCambios = {QStringLiteral("¿Desea cancelar la operación?"), vb::vbYesNo | vb::vbExclamation, QString()};
    VigilarCambios({cboLista});
}

bool DialogoDatoMicro::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    lblInterno->setText(Interno);
    lblActual->setText(ValorActual());
    // Only the first three characters of the company text reach the caption: "001 - Norte" ends it
    // with " - Empresa 001".
    setWindowTitle(QString::fromUtf8(m_textos.Titulo) + QStringLiteral(" - Empresa ") + Empresa.left(3));

    const Llamada sql = Llamada(QString::fromLatin1(m_textos.Diseno)).Texto(Empresa).Texto(Chasis);
    // The first result set holds the current value and replaces the one from ValorActual; the
    // second holds the candidates, and the loop below reads its rows.
    if (app.ConsultarSQLMR(false, sql, false)) {
        lblActual->setText(app.Campo(QString::fromLatin1(m_textos.ColumnaActual)).trimmed());
        if (app.HayMasResultados())
            app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    }
    cboLista->clear();
    const bool conDato = *m_textos.ColumnaDato != '\0';
    for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext())
        cboLista->AddItem(app.Campo(QString::fromLatin1(m_textos.ColumnaItem)),
                          conDato ? app.Campo(QString::fromLatin1(m_textos.ColumnaDato)).toInt() : 0);
    // The condition does the work: it is asked until no result set is left pending on the
    // connection.
    while (app.HayMasResultados()) {
    }
    cboLista->setEditText(QString());
    return true;
}

void DialogoDatoMicro::Aceptar()
{
    // Empty text counts as no choice without searching. Otherwise the code is looked up again
    // here, because Aceptar does not rely on the focus handler having run.
    const int indice =
        cboLista->currentText().isEmpty()
            ? -1
            : FuncionesVarias::ComboBuscarCodigo(cboLista, CuadroCombo::CodigoDe(cboLista->currentText()));
    if (indice < 0) {
        Plataforma::MsgBox(QString::fromUtf8(m_textos.SinEleccion), vb::vbExclamation);
        cboLista->setFocus();
        return;
    }
    {
        // Selecting the item also rewrites the edit text, which would set off the validation
        // connected in the constructor.
        const QSignalBlocker bloqueo(cboLista);
        cboLista->setCurrentIndex(indice);
    }
    ClsAplicacion& app = *Aplicacion();
    Llamada grabacion(QString::fromLatin1(m_textos.Grabacion));
    grabacion.Texto(Empresa).Texto(Chasis);
    if (*m_textos.ColumnaDato != '\0')
        grabacion.Entero(cboLista->ItemData(indice));
    else
        grabacion.Texto(cboLista->itemText(indice));
    grabacion.Texto(app.Usuario);
    // A failed write leaves the dialog open with the choice still in place, so the user can try
    // again or cancel.
    if (!Unidades::Grabar(app, grabacion, QString::fromUtf8(m_textos.NoHecho)))
        return;
    Plataforma::MsgBox(QString::fromUtf8(m_textos.Hecho), vb::vbInformation);
    // Must come before close(), so that the question about leaving with changes is not asked for a
    // value already written.
    CambiosGuardados();
    close();
}

#include "moc_DialogoDatoMicro.cpp"
