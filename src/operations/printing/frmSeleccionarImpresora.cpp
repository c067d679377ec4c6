/*
 * Lets the user pick a printer, adjust its paper and orientation, and give a number of copies.
 * Form_Load fills the combo with the installed printers and shows the current one; choosing
 * another selects it on the shared Printer() object straight away, and the properties dialog
 * writes to that same object. Accepting checks and stores the copies and then sets the default
 * printer. Accepting and cancelling both hide the window instead of destroying it, so Cancelacion
 * and NroCopias can still be read afterwards.
 */
#include "frmSeleccionarImpresora.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>

#include "SuperficieImpresion.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/SistemaOperativo.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmSeleccionarImpresoraInterno {

// The paper code of a page size the properties dialog chose; 0 when the printer layer has none.
int CodigoPapel(const QPageSize& tamano)
{
    // These are the numbers SetPaperSize is given, 9 for A4 for instance. The 0 makes
    // cmdPropiedades_Click leave the paper as it was.
    switch (tamano.id()) {
    case QPageSize::Letter: return 1;
    case QPageSize::Legal: return 5;
    case QPageSize::A3: return 8;
    case QPageSize::A4: return 9;
    case QPageSize::A5: return 11;
    default: return 0;
    }
}

} // namespace frmSeleccionarImpresoraInterno
} // namespace

frmSeleccionarImpresora::frmSeleccionarImpresora(QWidget* padre)
    : Ventana(padre, QStringLiteral("Seleccionar Impresora"))
{
    namespace F = Formulario;
    fraImpresora = Control<QGroupBox>("fraImpresora", QStringLiteral("Impresora"));
    cboNombreImpresora = Control<QComboBox>("cboNombreImpresora");
    // The text can be typed, so it may name a printer that is not installed; the handlers look it
    // up in Instaladas() before they use it. NoInsert keeps typed names out of the list.
    cboNombreImpresora->setEditable(true);
    cboNombreImpresora->setMinimumContentsLength(30);
    cboNombreImpresora->setInsertPolicy(QComboBox::NoInsert);
    lblEstadoDetalle = Control<QLabel>("lblEstadoDetalle");
    lblPuertoDetalle = Control<QLabel>("lblPuertoDetalle");
    lblPuertoDetalle->setWordWrap(true);
    fraCopias = Control<QGroupBox>("fraCopias", QStringLiteral("Copias"));
    txtCopias = Control<QLineEdit>("txtCopias", QStringLiteral("1"));
    txtCopias->setFixedWidth(48);
    txtCopias->installEventFilter(this);
    VScroll1 = Control<QScrollBar>("VScroll1");
    VScroll1->setOrientation(Qt::Vertical);
    // A vertical bar's value grows downwards, so the copies are held negated: the up arrow goes
    // from -1 to -2, which is 2 copies. The minimum, -9, is also the upper limit that
    // cmdAceptar_Click checks.
    VScroll1->setRange(-9, -1);
    VScroll1->setValue(-1);
    VScroll1->setFixedHeight(txtCopias->sizeHint().height() + 4);
    cmdPropiedades = Control<QPushButton>("cmdPropiedades", QStringLiteral("&Propiedades"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));

    F::Poner(this, F::Columna({
        F::Marco(fraImpresora, F::Campos({{QStringLiteral("Nombre:"), cboNombreImpresora, cmdPropiedades},
                                           {QStringLiteral("Estado:"), lblEstadoDetalle},
                                           {QStringLiteral("Puerto:"), lblPuertoDetalle}})),
        F::Fila({F::Marco(fraCopias, F::Fila({QStringLiteral("Número de Copias:"), txtCopias, VScroll1, F::Estirar()})),
                 F::Estirar(), F::Columna({F::Estirar(), F::Fila({cmdAceptar, cmdCancelar})})}),
    }));

    // activated is emitted for the user's choices and not for changes made by code, so filling the
    // list in Form_Load does not select a printer.
    connect(cboNombreImpresora, &QComboBox::activated, this, [this] { cboNombreImpresora_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { txtCopias->setText(QString::number(-v)); });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmSeleccionarImpresora::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmSeleccionarImpresora::cmdCancelar_Click);
    connect(cmdPropiedades, &QPushButton::clicked, this, &frmSeleccionarImpresora::cmdPropiedades_Click);
    NoSonCambios({this});
}

bool frmSeleccionarImpresora::Form_Load()
{
    cboNombreImpresora->setEditText(SuperficieImpresion::Predeterminada());
    const QString actual = Printer().DeviceName();
    for (const QString& nombre : SuperficieImpresion::Instaladas()) {
        cboNombreImpresora->addItem(nombre);
        if (nombre == actual)
            cboNombreImpresora->setCurrentIndex(cboNombreImpresora->count() - 1);
    }
    // Settled after the filling, because adding items and moving the index also change the edit
    // text. findText wants the whole name in the same case; a current printer that is not listed
    // is not forced into the text.
    if (cboNombreImpresora->findText(actual) >= 0)
        cboNombreImpresora->setEditText(actual);
    // The printer the program had when the window opened. It stays fixed while others are picked,
    // so the status text can tell it apart.
    ImpresoraPorDefecto = actual;
    MostrarPuerto();
    return true;
}

void frmSeleccionarImpresora::MostrarPuerto()
{
    const QString puerto = SuperficieImpresion::Puerto(cboNombreImpresora->currentText());
    lblPuertoDetalle->setText(puerto.isEmpty() ? QStringLiteral("--Not String--") : puerto);
}

void frmSeleccionarImpresora::cboNombreImpresora_Click()
{
    // Text that matches no installed printer leaves Printer() alone, though the status and port
    // labels are still refreshed for it.
    const QString nombre = cboNombreImpresora->currentText();
    if (SuperficieImpresion::Instaladas().contains(nombre))
        Printer().Seleccionar(nombre);
    lblEstadoDetalle->setText(nombre == ImpresoraPorDefecto ? QStringLiteral("Impresora por defecto; Lista")
                                                            : QStringLiteral("Lista"));
    MostrarPuerto();
}

// Gives back the key when it may go into the field, otherwise shows the message and gives 0. Code
// 8 is backspace; '7' comes back as 55.
int frmSeleccionarImpresora::FiltrarDigito(int tecla)
{
    if (tecla == 8 || (tecla >= '0' && tecla <= '9'))
        return tecla;
    Plataforma::MsgBox(QStringLiteral("Sólo se aceptan numeros"), vb::vbCritical, QStringLiteral(" ¡Error!"), this);
    return 0;
}

bool frmSeleccionarImpresora::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtCopias) {
        // Queued so that it runs after the field has finished handling the focus and the click
        // that brought it, which would otherwise drop the selection.
        if (evento->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(txtCopias, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (evento->type() == QEvent::KeyPress) {
            // Returning true ends the event here, so Enter never reaches the field; returning
            // false lets the field handle the key.
            auto* k = static_cast<QKeyEvent*>(evento);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                return true;
            if (k->key() == Qt::Key_Backspace)
                return false;
            if (k->text().isEmpty() || k->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
                return false;  // moves, Tab and shortcuts go on
            // A refused character gives 0, hence true, and is swallowed. Pasting passes through
            // the shortcut branch above, so the text can still hold other characters when
            // cmdAceptar_Click reads it.
            return FiltrarDigito(k->text().at(0).unicode()) == 0;
        }
    }
    return Ventana::eventFilter(objeto, evento);
}

void frmSeleccionarImpresora::cmdAceptar_Click()
{
    // The leading number of the text, 0 when there is none.
    const QString texto = txtCopias->text().trimmed();
    qsizetype fin = 0;
    while (fin < texto.size() && texto.at(fin).isDigit())
        ++fin;
    // At most six digits are converted, so toInt cannot overflow: "12abc" gives 12, "1234567"
    // gives 123456, and "abc" gives 0. The last two then fail the range check below.
    const int copias = fin == 0 ? 0 : texto.left(std::min<qsizetype>(fin, 6)).toInt();
    // The limit comes from the scroll bar, -(-9) = 9, so changing its range changes what is
    // accepted here. On failure the window stays open and the stored answer is not touched.
    if (copias <= 0 || copias > -VScroll1->minimum()) {
        Plataforma::MsgBox(QStringLiteral("Número inválido de copias"), vb::vbCritical, QStringLiteral(" ¡Error!"), this);
        txtCopias->setFocus();
        return;
    }
    m_nroCopias = copias;
    m_cancelacion = false;
    const QString nombre = cboNombreImpresora->currentText();
    if (SuperficieImpresion::Instaladas().contains(nombre))
        Establecer_Impresora(nombre);
    // Hidden, not unloaded: the caller reads the answer and releases the dialog.
    hide();
}

void frmSeleccionarImpresora::cmdCancelar_Click()
{
    // The copies keep their earlier value, so NroCopias means nothing without looking at
    // Cancelacion. A printer already picked in the combo stays selected.
    m_cancelacion = true;
    hide();
}

bool frmSeleccionarImpresora::Establecer_Impresora(const QString& nombre)
{
    // The PDF printer skips the system call and is recorded through SuperficieImpresion alone.
    if (nombre != SuperficieImpresion::kImpresoraPdf) {
        Plataforma::FalloSistema fallo;
        if (!Plataforma::FijarImpresoraPredeterminada(nombre, &fallo)) {
            Plataforma::MsgBox(QStringLiteral("error: %1\rDescription: %2").arg(fallo.numero).arg(fallo.descripcion),
                               vb::vbOKOnly, QString(), this);
            return false;
        }
    }
    // Reached only once the system has taken the printer, so a failure above leaves the program's
    // own default unchanged.
    SuperficieImpresion::FijarPredeterminada(nombre);
    return true;
}

void frmSeleccionarImpresora::cmdPropiedades_Click()
{
    SuperficieImpresion& impresora = Printer();
    if (impresora.DeviceName().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Fallo al abrir impresora!"), vb::vbCritical, QStringLiteral(" Propiedades"), this);
        return;
    }
    // A scratch printer for the dialog to edit. The real one is written to only after Accepted, so
    // cancelling the dialog changes nothing.
    QPrinter dialogo(QPrinter::HighResolution);
    if (impresora.DeviceName() == SuperficieImpresion::kImpresoraPdf)
        dialogo.setOutputFormat(QPrinter::PdfFormat);
    else
        dialogo.setPrinterName(impresora.DeviceName());
    // Loaded before the dialog is built, so that it opens on the paper and orientation now in use.
    dialogo.setPageLayout(impresora.Diseno());
    QPageSetupDialog propiedades(&dialogo, this);
    if (Plataforma::MostrarModal(&propiedades) != QDialog::Accepted)
        return;
    if (const int papel = frmSeleccionarImpresoraInterno::CodigoPapel(dialogo.pageLayout().pageSize()))
        impresora.SetPaperSize(papel);
    // 2 is landscape and 1 portrait.
    impresora.SetOrientation(dialogo.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1);
}

ZOLM_VENTANA(frmSeleccionarImpresora)

#include "moc_frmSeleccionarImpresora.cpp"
