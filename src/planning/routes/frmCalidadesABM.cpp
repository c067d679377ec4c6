/*
 * Edits one quality and stores it, for both modes, through the same procedure. Form_Load settles
 * the mode before CargarDiseno asks for the data, since adding means asking with an empty code.
 * Data moves between record and window by control name, and two hidden labels, lblEmpresa and
 * lblColor, carry values the user does not type. Grabar validates, stores, marks the list's Exito
 * and closes; closeEvent sets Exito to false when nothing was stored.
 */
#include "frmCalidadesABM.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmCalidades.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/EstiloNegrita.h"

namespace {
namespace frmCalidadesABMInterno {
// White as a colour number: 255 + 256 * 255 + 65536 * 255.
constexpr qint64 kBlanco = 16777215;
}
} // namespace

frmCalidadesABM::frmCalidadesABM(QWidget* padre) : Ventana(padre)
{
    // Hidden, yet part of the data: it carries the company when the controls are read for saving.
    // The names given to Control are what the columns are matched against, so renaming one breaks
    // loading and saving of that value.
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblEmpresa->hide();
    fraDatos = Control<QGroupBox>("fraDatos");
    txtCodigo = Control<fpText>("txtCodigo");
    txtCodigo->setMaxLength(2);
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(30);
    Orden = Control<fpLongInteger>("Orden");
    cmbCalidadLegal = Control<CuadroCombo>("cmbCalidadLegal");
    cmbCalidadLegal->setToolTip(QStringLiteral("CTRL-S para la selección de categoría servicio"));
    cmdSeleccionarCalidadLegal = Control<QPushButton>("cmdSeleccionarCalidadLegal", QStringLiteral("..."));
    cmdSeleccionarCalidadLegal->setFixedWidth(32);
    cmdSeleccionarCalidadLegal->setToolTip(QStringLiteral("Selección de categoría servicio (CTRL-S sobre el combo)"));
    fraColores = Control<QGroupBox>("fraColores");
    cmdSeleccionarColor = Control<QPushButton>("cmdSeleccionarColor", QStringLiteral("Color     "));
    cmdSeleccionarColor->setToolTip(QStringLiteral("Selección de colores"));
    // Holds the colour number as text and is the value that gets validated and saved; lblEjemplo
    // just shows it. It starts at "0", which counts as no colour chosen in the duplicate check.
    lblColor = Control<QLabel>("lblColor", QStringLiteral("0"));
    lblColor->hide();
    lblEjemplo = Control<QLabel>("lblEjemplo", QStringLiteral("Ejemplo Texto"));
    EstiloNegrita::Fijar(lblEjemplo);
    CommonDialog1 = new QColorDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
    Caracteristicas = Control<QGroupBox>("Caracteristicas", QStringLiteral("Características"));
    chkVideo = Control<QCheckBox>("chkVideo", QStringLiteral("Video"));
    chkBano = Control<QCheckBox>("chkBano", QStringLiteral("Baño"));
    chkBar = Control<QCheckBox>("chkBar", QStringLiteral("Bar"));
    chkMusica = Control<QCheckBox>("chkMusica", QStringLiteral("Música Funcional"));
    chkCama = Control<QCheckBox>("chkCama", QStringLiteral("Asientos Cama"));
    chkSemiCama = Control<QCheckBox>("chkSemiCama", QStringLiteral("Asientos Semi-Cama"));
    chkAzafata = Control<QCheckBox>("chkAzafata", QStringLiteral("Auxiliar"));
    chkTelefono = Control<QCheckBox>("chkTelefono", QStringLiteral("Teléfono"));
    chkExpendedora = Control<QCheckBox>("chkExpendedora", QStringLiteral("Máquina Expendedora"));
    chkAire = Control<QCheckBox>("chkAire", QStringLiteral("Aire Acondicionado"));
    fraBotones = Control<QGroupBox>("fraBotones");
    B_CalAlt = Control<QPushButton>("B_CalAlt", QStringLiteral("&Aceptar"));
    B_CalCan = Control<QPushButton>("B_CalCan", QStringLiteral("&Cancelar"));

    auto* datos = new QGridLayout(fraDatos);
    auto etiqueta = [this](const char* texto, QWidget* campo) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setBuddy(campo);
        return l;
    };
    datos->addWidget(etiqueta("Código:", txtCodigo), 0, 0);
    datos->addWidget(txtCodigo, 0, 1);
    datos->addWidget(etiqueta("Descripción:", txtDescripcion), 1, 0);
    datos->addWidget(txtDescripcion, 1, 1, 1, 2);
    datos->addWidget(etiqueta("Orden:", Orden), 2, 0);
    datos->addWidget(Orden, 2, 1);
    datos->addWidget(etiqueta("Categ Servicio:", cmbCalidadLegal), 3, 0);
    datos->addWidget(cmbCalidadLegal, 3, 1);
    datos->addWidget(cmdSeleccionarCalidadLegal, 3, 2);
    auto* colores = new QHBoxLayout(fraColores);
    colores->addWidget(cmdSeleccionarColor);
    colores->addWidget(lblEjemplo, 1);
    datos->addWidget(fraColores, 4, 0, 1, 3);
    auto* amenidades = new QGridLayout(Caracteristicas);
    QCheckBox* casillas[] = {chkVideo,    chkBano,    chkBar,      chkMusica,      chkCama,
                             chkSemiCama, chkAzafata, chkTelefono, chkExpendedora, chkAire};
    // Fills two columns row by row: index 5, chkSemiCama, goes to row 2, column 1. The bound 10 is
    // written by hand and must follow the length of the array.
    for (int i = 0; i < 10; ++i)
        amenidades->addWidget(casillas[i], i / 2, i % 2);
    auto* botones = new QHBoxLayout(fraBotones);
    botones->addStretch(1);
    botones->addWidget(B_CalAlt);
    botones->addWidget(B_CalCan);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fraDatos);
    capa->addWidget(Caracteristicas);
    capa->addWidget(fraBotones);
    resize(440, 420);

    CatalogosPlanificacion::ConectarCombo(cmbCalidadLegal, cmdSeleccionarCalidadLegal,
                                          QStringLiteral("Calidades Legales"),
                                          CatalogosPlanificacion::EnterCombo::BuscaTexto);
    connect(cmdSeleccionarColor, &QPushButton::clicked, this, &frmCalidadesABM::SeleccionarColor);
    connect(B_CalAlt, &QPushButton::clicked, this, &frmCalidadesABM::Grabar);
    connect(B_CalCan, &QPushButton::clicked, this, &QWidget::close);
    // Comes last, once all the controls exist inside the window.
    VigilarCambios({this});
}

bool frmCalidadesABM::Form_Load()
{
    lblEmpresa->setText(Empresa);
    NEEDED1::ConfigurarTexto(txtCodigo, false);
    NEEDED1::ConfigurarTexto(txtDescripcion, false);
    // Any mode other than "A" is handled as a modification. Adding clears a code the caller may
    // have set, so that CargarDiseno does not bring in an existing quality; modifying locks the
    // code, which identifies the row.
    if (OpcionCalidad == QLatin1String("A")) {
        setWindowTitle(QStringLiteral("Agregar Nueva Calidad"));
        CodigoCalidad.clear();
    } else {
        txtCodigo->setEnabled(false);
        setWindowTitle(QStringLiteral("Modificar Calidad"));
    }
    CargarDiseno();
    // Follows setWindowTitle, which would otherwise overwrite the company added to the title.
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    return true;
}

void frmCalidadesABM::CargarDiseno()
{
    ClsAplicacion* app = Aplicacion();
    // The procedure answers with more than one result set, and they must be taken in order: this
    // call uses the first, and the ConsultarSQLMR below moves to the next, whose row fills the
    // controls.
    app->CargarControlesMR(
        this,
        Llamada(QStringLiteral("frmCalidadesABM_Design")).Texto(Empresa).Texto(CodigoCalidad),
        false);
    // Leaves the combo without a choice, so a new quality does not start with the first category.
    // It has to happen before AsignarDatos, or it would wipe the category just loaded.
    cmbCalidadLegal->setCurrentIndex(-1);
    cmbCalidadLegal->setEditText(QString());
    if (app->HayMasResultados() && app->ConsultarSQLMR(true, Sentencia::Pendiente(), false))
        app->AsignarDatos(this);
    // The label may have been rewritten by the load, so the sample is repainted from it here; an
    // empty label keeps the sample's current colour.
    if (!lblColor->text().trimmed().isEmpty())
        MostrarColor(lblColor->text().trimmed().toLongLong());
}

void frmCalidadesABM::MostrarColor(qint64 color)
{
    QPalette paleta = lblEjemplo->palette();
    paleta.setColor(QPalette::WindowText, frmCalidades::ColorDeNumero(color));
    lblEjemplo->setPalette(paleta);
}

void frmCalidadesABM::SeleccionarColor()
{
    // The dialog opens on the current colour; a label that holds no number reads as 0 and opens it
    // on black.
    CommonDialog1->setCurrentColor(frmCalidades::ColorDeNumero(lblColor->text().trimmed().toLongLong()));
    if (Plataforma::MostrarModal(CommonDialog1) != QDialog::Accepted)
        return;
    const QColor c = CommonDialog1->currentColor();
    // White is refused before anything is changed, so the previous colour and its sample stay.
    if (c.red() == 255 && c.green() == 255 && c.blue() == 255) {
        Plataforma::MostrarMensaje(
            QStringLiteral("El color blanco no está designado para utilizarse como color de Calidad.\r\n"
                           "Por favor, seleccione otro color."));
        return;
    }
    // The inverse of ColorDeNumero: R 255, G 128, B 0 gives 255 + 32768 + 0 = 33023.
    const qint64 numero = c.red() + 256 * c.green() + 65536 * qint64(c.blue());
    MostrarColor(numero);
    lblColor->setText(QString::number(numero));
    // The label is changed from code and not by typing, so the change is marked explicitly.
    MarcarCambio();
}

bool frmCalidadesABM::ColorExistente(qint64 color) const
{
    // The rows to compare are those in the calling list's grid, not a fresh query. With another
    // parent, or without a "Color" column, the answer is false and no duplicate is reported.
    const auto* lista = qobject_cast<const frmCalidades*>(parentWidget());
    if (!lista)
        return false;
    QString titulo = QStringLiteral("Color");
    const int col = FuncionesVarias::GrillaBuscarColumna(lista->GR_MaeCal, titulo);
    if (col < 1)
        return false;
    for (int f = 1; f <= lista->GR_MaeCal->MaxRows(); ++f) {
        // The quality being modified is the list's active row, and its own colour must not count
        // as a clash. Modifying row 3 with colour 255 skips row 3, while a 255 in row 5 still
        // gives true.
        if (OpcionCalidad == QLatin1String("M") && f == lista->GR_MaeCal->ActiveRow())
            continue;
        if (lista->GR_MaeCal->GetText(col, f).trimmed().toLongLong() == color)
            return true;
    }
    return false;
}

void frmCalidadesABM::LimpiarCampos()
{
    txtCodigo->clear();
    txtDescripcion->clear();
    Orden->SetValor(0);
    txtCodigo->setFocus();
}

// The checks go from code to colour to description, and the database is asked last, when the local
// fields have passed. Each failure shows its message and moves the focus to the field concerned.
bool frmCalidadesABM::ValidarCalidad()
{
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty() || codigo.contains(u'-') || codigo.contains(u'/')) {
        Plataforma::MostrarMensaje(codigo.isEmpty()
                                       ? QStringLiteral("Por Favor, Ingrese Código de Calidad")
                                       : QStringLiteral("El caracter  ' - '  no está permitido en el código\r"
                                                        "Por Favor, Ingrese un Código Válido"));
        txtCodigo->clear();
        // When modifying, the code box is disabled and cannot take the focus.
        if (txtCodigo->isEnabled())
            txtCodigo->setFocus();
        return false;
    }
    const qint64 color = lblColor->text().trimmed().toLongLong();
    if (color == frmCalidadesABMInterno::kBlanco) {
        Plataforma::MostrarMensaje(QStringLiteral("Por Favor, Ingrese un Color Válido."));
        cmdSeleccionarColor->setFocus();
        return false;
    }
    bool valida = true;
    // 0 is exempt, so several qualities may have no colour. A clash does not return at once:
    // valida turns false and the later checks still run, so a second message can follow before the
    // save is refused.
    if (color != 0 && ColorExistente(color)) {
        Plataforma::MostrarMensaje(QStringLiteral("El color ya existe en otra categoría."));
        cmdSeleccionarColor->setFocus();
        valida = false;
    }
    if (txtDescripcion->text().trimmed().isEmpty()) {
        Plataforma::MostrarMensaje(QStringLiteral("Por Favor, Ingrese Nombre de Calidad"));
        txtDescripcion->clear();
        txtDescripcion->setFocus();
        return false;
    }
    // Asked just when adding, because a modified quality's code is bound to exist. A return value
    // of 0 means the code is taken.
    if (OpcionCalidad == QLatin1String("A")
        && Aplicacion()->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Calidades_Existe"))
                                                .Texto(Empresa)
                                                .Texto(txtCodigo->text()))
               == 0) {
        Plataforma::MostrarMensaje(
            QStringLiteral("El código de Calidad ya existe. Por favor, modifique este dato y vuelva a intentar."));
        // Clears code, description and order; colour, category and amenities keep what the user
        // chose.
        LimpiarCampos();
        return false;
    }
    return valida;
}

void frmCalidadesABM::Grabar()
{
    if (!ValidarCalidad())
        return;
    ClsAplicacion* app = Aplicacion();
    // Run for its columns: the current record tells GrabarDatos which controls to read and gives
    // FieldCount its number. It must stay ahead of both.
    app->ConsultarSQL(Llamada(QStringLiteral("Calidades_Consulta")).Texto(QString()).Texto(QString()));
    // Written again just before the controls are read, so the company comes from Empresa whatever
    // the load left in the label.
    lblEmpresa->setText(Empresa);
    // The controls named by the columns give the arguments, in the columns' order.
    app->GrabarDatos(QStringLiteral("Calidades_Alta"), QString(), this, false, true);
    Llamada llamada(QStringLiteral("Calidades_Alta"));
    // Fields count from 1 and are passed by position, so the columns of Calidades_Consulta must
    // keep the order of the parameters of Calidades_Alta. A column added to one needs its
    // counterpart in the other.
    for (int c = 1; c <= app->FieldCount(); ++c)
        llamada.Texto(app->Campo(c));
    // On failure the window stays open with the typed data, and m_grabada remains false.
    if (!RespuestaGrabacion::Grabar(*app, llamada).Informar(QStringLiteral("No se pudo grabar la calidad")))
        return;
    // close() runs closeEvent before it returns, so this flag and CambiosGuardados have to be set
    // first; otherwise closeEvent would put Exito back to false.
    m_grabada = true;
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", true);
    CambiosGuardados();
    close();
}

void frmCalidadesABM::closeEvent(QCloseEvent* evento)
{
    // An ignored event keeps the window open, and Exito is left untouched because the edit is
    // still going on.
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    // Covers Cancel and the window's own close button alike: without a stored quality the list is
    // told not to reload.
    if (!m_grabada)
        if (Ventana* lista = Llamador())
            lista->Fijar("Exito", false);
    Ventana::closeEvent(evento);
}

ZOLM_VENTANA(frmCalidadesABM)

#include "moc_frmCalidadesABM.cpp"
