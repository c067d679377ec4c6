/*
 * Edits, directly in a grid, the comments that one carrier's tickets print for each stop. Choosing
 * or typing a carrier in the combo leads to ElegirTransportista, which offers to save pending
 * edits and then loads and formats that carrier's stops. m_cargado remembers which carrier the
 * grid holds, since the combo already shows the new one when the question is asked. Three flags
 * keep the combo's signals apart: m_cambiando marks changes made by code, m_porTexto a choice
 * already handled as text, and m_omitirValidacion an empty combo that needs no beep. Aceptar saves
 * the whole grid as one batch and closes.
 */
#include "frmParadasTranspComentBoletos.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "EdicionComentario.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/ComboBusqueda.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmParadasTranspComentBoletosInterno {

const QString kPregunta = QStringLiteral("¿Confirma modificación de comentarios para la empresa seleccionada?");

// Callers treat a result below 1 as a column the grid does not have.
int Columna(const vaSpread* grilla, const char* nombre) { return EdicionComentario::Columna(grilla, QLatin1String(nombre)); }

QString Dato(const vaSpread* grilla, const char* nombre, int fila) { return EdicionComentario::Dato(grilla, QLatin1String(nombre), fila); }

bool Preguntar(QWidget* ventana, const QString& titulo)
{
    return Plataforma::MsgBox(kPregunta, vb::vbQuestion | vb::vbYesNo, titulo, ventana) == vb::vbYes;
}

// Mouse presses on a button, before its focus moves.
class AlPulsar : public QObject {
public:
    // The button is the parent, so Qt deletes the filter along with it; that is why the object can
    // be created without keeping a pointer.
    AlPulsar(QObject* boton, std::function<void()> accion) : QObject(boton), m_accion(std::move(accion))
    {
        boton->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            m_accion();
        // False lets the press continue to the button, which still clicks as usual.
        return false;
    }

private:
    std::function<void()> m_accion;
};

} // namespace frmParadasTranspComentBoletosInterno
} // namespace

frmParadasTranspComentBoletos::frmParadasTranspComentBoletos(QWidget* padre)
    : Ventana(padre, QStringLiteral("Comentarios a Paradas en Boletos por Transportista")),
      m_buscador(std::make_unique<clsGrilla>())
{
    namespace I = frmParadasTranspComentBoletosInterno;
    fraFiltro = Control<QGroupBox>("fraFiltro");
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtEmpresa->setReadOnly(true);
    txtEmpresa->setFocusPolicy(Qt::NoFocus);
    QPalette amarillo = txtEmpresa->palette();
    amarillo.setColor(QPalette::Base, ColorDeWindows(0xC0FFFF));
    txtEmpresa->setPalette(amarillo);
    cmbEmpresaTransportista = Control<CuadroCombo>("cmbEmpresaTransportista");
    cmbEmpresaTransportista->setMinimumContentsLength(32);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    griParadas = Control<vaSpread>("griParadas");
    griParadas->SetMaxRows(0);
    griParadas->SetMaxCols(0);
    panBusqueda = Control<QWidget>("panBusqueda");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);
    cmdAlta = Control<QPushButton>("cmdAlta", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    EdicionComentario::PrepararCopia(cmdCopiarAlPortapapeles, griParadas);

    ComboBusqueda::Unir(cmbEmpresaTransportista, cmdSeleccionarEmpresa,
                        {.Titulo = QStringLiteral("Empresa"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de Empresa Transportista"),
                         .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto});

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsq&ueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(0));
    F::Poner(this, F::Columna({F::Marco(fraFiltro, F::Campos({{"Empresa", txtEmpresa, F::Estirar()},
                                                              {"Empresa &Transportista",
                                                               F::Fila({cmbEmpresaTransportista, cmdSeleccionarEmpresa,
                                                                        F::Estirar()})}})),
                               F::Control(griParadas).Estira(1), panBusqueda,
                               F::Botones({cmdCopiarAlPortapapeles}, {cmdAlta, cmdCancelar})}));
    resize(1000, 600);

    // Runs for typing and for choices from the list. Changes made under m_cambiando are the form's
    // own and are skipped.
    connect(cmbEmpresaTransportista, &QComboBox::editTextChanged, this, [this] {
        if (m_cambiando)
            return;
        TextoCambiado();
        // A choice from the list changes the text first: it was handled here.
        m_porTexto = true;
        // Picking another item emits editTextChanged and then activated within the same event. The
        // flag makes activated skip a second load, and the zero timer clears it on return to the
        // event loop, so typing does not leave it set. It is armed after TextoCambiado because a
        // message box there runs its own event loop, which would clear the flag too soon.
        QTimer::singleShot(0, this, [this] { m_porTexto = false; });
    });
    // Picking the item already shown changes no text, so this is the signal that reloads its
    // stops.
    connect(cmbEmpresaTransportista, &QComboBox::activated, this, [this] {
        if (m_porTexto) {
            m_porTexto = false;
            return;
        }
        if (!m_cambiando)
            ElegirTransportista();
    });
    connect(cmbEmpresaTransportista, &CuadroCombo::LostFocus, this, [this] { ComboDejado(); });
    // Pressing Cancel with no carrier chosen must not beep when the combo loses focus.
    new I::AlPulsar(cmdCancelar, [this] { m_omitirValidacion = true; });

    // The comments typed into the grid; the carrier chooses the stops.
    VigilarCambios({griParadas});
    NoSonCambios({cmbEmpresaTransportista});
    // The comment column's keys are its editor's, not the search's.
    m_buscador->Enlazar(griParadas, {.Teclas = clsGrilla::Enlace::Tecla::Sigue, .Activa = [this] {
                                         return griParadas->ActiveCol()
                                                != frmParadasTranspComentBoletosInterno::Columna(griParadas, "Comentario");
                                     }});
    connect(cmdAlta, &QPushButton::clicked, this, &frmParadasTranspComentBoletos::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

frmParadasTranspComentBoletos::~frmParadasTranspComentBoletos() = default;

bool frmParadasTranspComentBoletos::Form_Load()
{
    m_buscador->SetGrilla(griParadas);
    m_buscador->SetLabelBusqueda(lblBusqueda);
    m_buscador->SetColumnaBusqueda(1);
    if (!Design())
        return false;
    m_omitirValidacion = false;
    return true;
}

bool frmParadasTranspComentBoletos::Design()
{
    {
        // Without the block, setting the combo's text here could reach TextoCambiado and load the
        // grid while the form is still being prepared. The inner braces end the block before the
        // grid is set up.
        const QSignalBlocker silencio(cmbEmpresaTransportista);
        const Llamada diseno = Llamada(QStringLiteral("frmParadasTranspComentBoletos_Design")).Texto(Empresa);
        Aplicacion()->CargarControlesMR(this, diseno, true);
        cmbEmpresaTransportista->setEditText(QString());
    }
    FormatearGrilla();
    griParadas->SetMaxRows(0);
    txtEmpresa->setText(Empresa);
    // No carrier is loaded yet.
    m_cargado.clear();
    CambiosGuardados();
    return true;
}

// Uses the combo's text as it stands, including an empty one when the carrier was erased. It
// replaces the rows without asking, so pending edits must be dealt with beforehand.
void frmParadasTranspComentBoletos::CargarGrilla()
{
    const Llamada lista = Llamada(QStringLiteral("Paradas_Transp_Comentarios_Boletos_Grilla"))
                              .Texto(Empresa)
                              .Texto(cmbEmpresaTransportista->currentText());
    {
        // Filling the cells must not count as the user's edits.
        const QSignalBlocker silencio(griParadas);
        Aplicacion()->CargarSQL(griParadas, lista, false, false);
    }
    // PreguntarYGrabar needs this code to put the combo back if a later save fails.
    m_cargado = CuadroCombo::CodigoDe(cmbEmpresaTransportista->currentText()).trimmed();
    CambiosGuardados();
}

// Runs on the empty grid from Design and again after a carrier is loaded. With no rows only the
// widths and the hidden column are applied; the cell formats cover rows 1 to the last, so newly
// loaded rows need another pass.
void frmParadasTranspComentBoletos::FormatearGrilla()
{
    namespace I = frmParadasTranspComentBoletosInterno;
    const QSignalBlocker silencio(griParadas);
    griParadas->SetReDraw(false);
    griParadas->SetOperationMode(ModoOperacion::Normal);
    const int filas = griParadas->MaxRows();
    const QColor gris = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    for (const char* nombre : {"Codigo", "Descripcion", "Direccion", "UsuarioAlta", "FechaAlta"}) {
        const int col = I::Columna(griParadas, nombre);
        if (col < 1 || filas < 1)
            continue;
        RangoSpread celdas = griParadas->Celdas(col, 1, col, filas);
        // The stop's details and who entered the comment are for reading only; Comentario is the
        // column left unlocked below.
        celdas.SetBackColor(QApplication::palette().color(QPalette::Light))
            .SetCellBorder(LadoBorde::Derecho | LadoBorde::Inferior, gris, EstiloBorde::Solido)
            .SetLock(true);
        if (qstrcmp(nombre, "UsuarioAlta") == 0)
            celdas.SetCellType(TipoCelda::Edicion);
        else if (qstrcmp(nombre, "FechaAlta") == 0)
            celdas.SetCellType(TipoCelda::Fecha);
    }
    if (const int col = I::Columna(griParadas, "Comentario"); col > 0 && filas > 0)
        griParadas->Celdas(col, 1, col, filas)
            .SetCellBorder(LadoBorde::Izquierdo | LadoBorde::Derecho | LadoBorde::Superior | LadoBorde::Inferior, gris,
                           EstiloBorde::Solido)
            .SetLock(false)
            .SetCellType(TipoCelda::Edicion)
            .SetTypeMaxEditLen(LargoComentario);
    const std::pair<const char*, double> anchos[] = {{"Codigo", 5},      {"Descripcion", 20}, {"Direccion", 20},
                                                     {"Comentario", 30}, {"UsuarioAlta", 8},  {"FechaAlta", 12}};
    for (const auto& [nombre, ancho] : anchos)
        if (const int col = I::Columna(griParadas, nombre); col > 0)
            griParadas->SetColWidth(col, ancho);
    // Hidden, not removed: GrabarComentarios reads the carrier of each row from it.
    if (const int col = I::Columna(griParadas, "EmpTransp"); col > 0)
        griParadas->SetColHidden(col, true);
    griParadas->SetReDraw(true);
}

// Shows a carrier without loading its stops, since m_cambiando silences the text handler. A code
// that is not in the list stays as plain text with no item selected.
void frmParadasTranspComentBoletos::MostrarTransportista(const QString& texto)
{
    m_cambiando = true;
    cmbEmpresaTransportista->setEditText(texto);
    const int indice = FuncionesVarias::ComboBuscarCodigo(cmbEmpresaTransportista, CuadroCombo::CodigoDe(texto));
    if (indice >= 0)
        cmbEmpresaTransportista->setCurrentIndex(indice);
    m_cambiando = false;
}

// Returns true when the grid may be replaced: there was nothing to save, the user declined, or the
// save worked. Only a failed save returns false. For example, with carrier A loaded and B just
// picked, a failure puts A back in the combo, so it matches the grid and the edits stay. The
// conditions are tested in order, so the question appears only when there are rows with changes.
bool frmParadasTranspComentBoletos::PreguntarYGrabar()
{
    namespace I = frmParadasTranspComentBoletosInterno;
    if (griParadas->MaxRows() < 1 || !HayCambiosSinGuardar() || !I::Preguntar(this, QStringLiteral("Atención")))
        return true;
    if (GrabarComentarios())
        return true;
    // The grid still holds the carrier it was loaded with.
    const int indice = FuncionesVarias::ComboBuscarCodigo(cmbEmpresaTransportista, m_cargado);
    MostrarTransportista(indice >= 0 ? cmbEmpresaTransportista->itemText(indice) : m_cargado);
    return false;
}

void frmParadasTranspComentBoletos::ElegirTransportista()
{
    // On false the grid keeps its edits and PreguntarYGrabar has already restored the combo.
    if (!PreguntarYGrabar())
        return;
    griParadas->SetReDraw(false);
    CargarGrilla();
    FormatearGrilla();
    m_buscador->SetearColumnaBusqueda();
    griParadas->SetReDraw(true);
}

void frmParadasTranspComentBoletos::TextoCambiado()
{
    const QString texto = cmbEmpresaTransportista->currentText();
    if (texto.isEmpty()) {
        // Emptying the carrier drops the grid: the edits are saved first when the user says so.
        if (!PreguntarYGrabar())
            return;
        CargarGrilla();
        return;
    }
    // Any text the validation itself changes in the combo must not come back through this handler.
    m_cambiando = true;
    const bool valido = FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresaTransportista);
    m_cambiando = false;
    // A half-typed carrier is not valid yet, so the grid keeps the previous stops until the text
    // matches.
    if (valido)
        ElegirTransportista();
}

void frmParadasTranspComentBoletos::ComboDejado()
{
    QWidget* foco = QApplication::focusWidget();
    // Nothing is checked when the focus went to Cancel, to another window or nowhere, or is still
    // in the combo.
    if (foco == cmdCancelar || !foco || foco->window() != this || foco == cmbEmpresaTransportista)
        return;
    const bool vacio = cmbEmpresaTransportista->currentText().isEmpty();
    const bool valido = !vacio && FuncionesVarias::ComboBuscarCodigo(
                                      cmbEmpresaTransportista,
                                      CuadroCombo::CodigoDe(cmbEmpresaTransportista->currentText()))
                                      >= 0;
    // A carrier in the list passes, and so does an empty combo while m_omitirValidacion is set. An
    // unknown text such as "zzz" is erased with a beep, flag or no flag.
    if (valido || (vacio && m_omitirValidacion))
        return;
    // Emptying the text runs TextoCambiado, which may ask about unsaved edits. The flag keeps a
    // second focus loss during that time from beeping again.
    m_omitirValidacion = true;
    cmbEmpresaTransportista->setEditText(QString());
    QApplication::beep();
    m_omitirValidacion = false;
}

// Needs at least one row, which both callers check. The carrier comes from the EmpTransp column
// and not from the combo, because when the user switches carriers the combo already names the next
// one while the edits belong to the previous.
bool frmParadasTranspComentBoletos::GrabarComentarios()
{
    namespace I = frmParadasTranspComentBoletosInterno;
    griParadas->SetReDraw(false);
    LoteLlamadas lote;
    // The order matters: the Tmp_Del call goes first, then one Tmp_Ins for each row kept, and the
    // Insert for company and carrier closes the batch.
    lote << Llamada(QStringLiteral("Paradas_Transp_Comentarios_Boletos_Tmp_Del"));
    for (int fila = 1; fila <= griParadas->MaxRows(); ++fila) {
        const QString comentario = I::Dato(griParadas, "Comentario", fila);
        // A row with neither a comment nor a UsuarioAlta has nothing to send. A blank comment on a
        // row that has a UsuarioAlta is still sent, so erasing an earlier comment reaches the
        // database.
        if (comentario.trimmed().isEmpty() && I::Dato(griParadas, "UsuarioAlta", fila).trimmed().isEmpty())
            continue;
        lote << Llamada(QStringLiteral("Paradas_Transp_Comentarios_Boletos_Tmp_Ins"))
                    .Texto(Empresa)
                    .Texto(I::Dato(griParadas, "EmpTransp", fila))
                    .Texto(I::Dato(griParadas, "Codigo", fila))
                    .Texto(comentario)
                    .Texto(Aplicacion()->Usuario);
    }
    // Row 1 stands for the whole grid, as its rows were loaded for a single carrier.
    lote << Llamada(QStringLiteral("Paradas_Transp_Comentarios_Boletos_Insert"))
                .Texto(Empresa)
                .Texto(I::Dato(griParadas, "EmpTransp", 1));
    const bool grabado = Aplicacion()->EjecutarSQL(lote) >= 0;
    griParadas->SetReDraw(true);
    // After a failure the changes stay pending, so the next attempt to leave or switch carrier
    // asks again.
    if (grabado)
        CambiosGuardados();
    return grabado;
}

// Answering no closes the window and drops the edits; a failed save keeps it open with the grid as
// typed.
void frmParadasTranspComentBoletos::Aceptar()
{
    namespace I = frmParadasTranspComentBoletosInterno;
    if (griParadas->MaxRows() > 0 && HayCambiosSinGuardar() && I::Preguntar(this, QStringLiteral("Atencion"))
        && !GrabarComentarios())
        return;
    // Saved, or the user chose not to save them: nothing more to ask.
    CerrarGuardado();
}

ZOLM_VENTANA(frmParadasTranspComentBoletos)

#include "moc_frmParadasTranspComentBoletos.cpp"
