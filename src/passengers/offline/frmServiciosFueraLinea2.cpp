/*
 * Edits an off-line service whose stops are picked in searchable combos and whose extras are rows
 * of a grid with prices taken from a catalogue. LeerDisenoExtra loads the settings and the
 * catalogue, which must be in memory before the grid is configured, since the item cells take
 * their choices from it. Grid events then pass through ElegirItem, AplicarItemCatalogo and the two
 * validators to keep a row consistent. Saving turns the rows into a batch of item calls followed
 * by the service call. TipoOperacion decides which cells can be edited, and VueltaNOObligatoria
 * whether the return leg is sent.
 */
#include "frmServiciosFueraLinea2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosFueraLinea2Interno {

// These headers double as lookup keys: ColumnaItem finds a column by its text, so a header changed
// here must be changed in the literals that ask for it too.
const char* const kColumnas[] = {"ServicioFLItemId", "Eliminar", "Cantidad", "Adicional", "$ Adicional", "Por Kms", "Kilometros",
                                 "Importe"};

// A number as a cell shows it ("$1,234.50"), as a number.
double Numero(const QString& texto)
{
    // Commas are dropped as thousands separators, so "$1,234.50" gives 1234.5 while "1,5" gives
    // 15. Empty or unreadable text gives 0, which the validators treat as a missing value.
    QString limpio = texto;
    limpio.remove(u'$').remove(u',').remove(u' ');
    return limpio.toDouble();
}

// The text before the first blank, trimmed.
QString CodigoDe(const QString& texto)
{
    // Grid items are shown as code, blank, description, so "12 Desayuno" gives "12". Text without
    // a blank is returned whole, and empty text stays empty.
    const QString t = texto.trimmed();
    const qsizetype blanco = t.indexOf(u' ');
    return blanco < 0 ? t : t.left(blanco);
}

} // namespace frmServiciosFueraLinea2Interno
} // namespace

// Creates the controls first and connects them afterwards, because the handlers look up grid
// columns through headers that are written here. The stop combos are joined to their search
// buttons before ComboBusqueda::De is asked for the link.
frmServiciosFueraLinea2::frmServiciosFueraLinea2(QWidget* padre) : EditorFueraLinea(padre, true)
{
    namespace I = frmServiciosFueraLinea2Interno;
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;
    cmbOrigenIda = Control<CuadroCombo>("cmbOrigenIda");
    cmbDestinoIda = Control<CuadroCombo>("cmbDestinoIda");
    cmbOrigenVta = Control<CuadroCombo>("cmbOrigenVta");
    cmbDestinoVta = Control<CuadroCombo>("cmbDestinoVta");
    cmdSeleccionarOrigenIda = Control<QPushButton>("cmdSeleccionarOrigenIda");
    cmdSeleccionarDestinoIda = Control<QPushButton>("cmdSeleccionarDestinoIda");
    cmdSeleccionarOrigenVta = Control<QPushButton>("cmdSeleccionarOrigenVta");
    cmdSeleccionarDestinoVta = Control<QPushButton>("cmdSeleccionarDestinoVta");
    const std::pair<CuadroCombo*, QPushButton*> paradas[] = {{cmbOrigenIda, cmdSeleccionarOrigenIda},
                                                             {cmbDestinoIda, cmdSeleccionarDestinoIda},
                                                             {cmbOrigenVta, cmdSeleccionarOrigenVta},
                                                             {cmbDestinoVta, cmdSeleccionarDestinoVta}};
    for (auto [combo, boton] : paradas) {
        combo->setEditable(true);
        combo->setMinimumWidth(240);
        ComboBusqueda::Unir(combo, boton,
                            {.Titulo = QStringLiteral("Parada"), .AyudaBoton = QStringLiteral("Selección de Parada(CTRL-S sobre el combo)"),
                             .AlEscribir = ComboBusqueda::Validar::Opcional, .Enter = ComboBusqueda::ConEnter::Nada,
                             .EnterRetieneFoco = false, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    }
    // Leaving an outbound stop (or picking it) mirrors it into the return.
    connect(cmbOrigenIda, &CuadroCombo::LostFocus, this, [this] { SalirDeParadaIda(true); });
    connect(cmbDestinoIda, &CuadroCombo::LostFocus, this, [this] { SalirDeParadaIda(false); });
    connect(ComboBusqueda::De(cmbOrigenIda), &ComboBusqueda::Elegido, this, [this] { SalirDeParadaIda(true); });
    connect(ComboBusqueda::De(cmbDestinoIda), &ComboBusqueda::Elegido, this, [this] { SalirDeParadaIda(false); });
    // Emptying an outbound stop takes the same route as choosing one, so its mirrored return stop
    // is emptied with it.
    connect(ComboBusqueda::De(cmbOrigenIda), &ComboBusqueda::Vaciado, this, [this] { SalirDeParadaIda(true); });
    connect(ComboBusqueda::De(cmbDestinoIda), &ComboBusqueda::Vaciado, this, [this] { SalirDeParadaIda(false); });

    grItems = Control<vaSpread>("grItems");
    grItems->SetMaxCols(8);
    grItems->SetMaxRows(0);
    // Row 0 holds the headers and columns count from 1, hence c + 1 for an array that starts at 0.
    for (int c = 0; c < 8; ++c)
        grItems->SetText(c + 1, 0, QString::fromUtf8(I::kColumnas[c]));
    cmdInsertar = Control<QPushButton>("cmdInsertar", QStringLiteral("+"));
    cmdInsertar->setToolTip(QStringLiteral("Agrega una fila con un boleto correlativo"));
    cmdLimpiar = Control<QPushButton>("cmdLimpiar", QStringLiteral("-"));
    cmdLimpiar->setToolTip(QStringLiteral("Elimina una fila"));
    for (QPushButton* b : {cmdInsertar, cmdLimpiar})
        b->setFixedWidth(32);
    connect(cmdInsertar, &QPushButton::clicked, this, [this] { AgregarFilasItems(1); });
    connect(cmdLimpiar, &QPushButton::clicked, this, &frmServiciosFueraLinea2::QuitarItem);
    // Leaving the item column resolves what was typed against the catalogue. Leaving the quantity
    // column is refused while the quantity is zero, except for one exit after a row is added:
    // m_filaRecienAgregada lets that one through and is then cleared. A new column of 0 or less
    // skips the quantity check.
    connect(grItems, &vaSpread::LeaveCell, this, [this](int col, int fila, int nuevaCol, int, bool* cancelar) {
        if (fila < 1 || fila > grItems->MaxRows())
            return;
        if (col == ColumnaItem("Adicional")) {
            ElegirItem(fila);
        } else if (col == ColumnaItem("Cantidad") && nuevaCol > 0) {
            if (m_filaRecienAgregada)
                m_filaRecienAgregada = false;
            else if (!ValidarCantidadItem(fila))
                *cancelar = true;
        }
    });
    // The row count is tested first so that changes raised while the grid is empty are ignored.
    connect(grItems, &vaSpread::Change, this, [this](int col, int fila) {
        if (grItems->MaxRows() > 0 && col == ColumnaItem("$ Adicional"))
            ActualizarMarcasItem(col, fila);
    });
    connect(grItems, &vaSpread::ButtonClicked, this, [this](int col, int fila, int) {
        if (col == ColumnaItem("$ Adicional") || col == ColumnaItem("Por Kms"))
            ActualizarMarcasItem(col, fila);
    });
    // Enter (key 13) on the amount of the last row appends another row, so items can be entered
    // without the mouse. Both validators must accept the row first; if one refuses, it shows its
    // message and moves the cursor to the cell at fault.
    connect(grItems, &vaSpread::KeyDown, this, [this](int* tecla, int) {
        const int fila = grItems->ActiveRow();
        if (*tecla != 13 || grItems->ActiveCol() != ColumnaItem("Importe") || fila != grItems->MaxRows() || fila < 1)
            return;
        if (ValidarCantidadItem(fila) && ValidarCostoItem(fila))
            AgregarFilasItems(1);
    });

    namespace F = Formulario;
    auto* ida = new QWidget;
    F::Poner(ida, F::Campos({{"&Origen", F::Fila({cmbOrigenIda, cmdSeleccionarOrigenIda})},
                             {"&Destino", F::Fila({cmbDestinoIda, cmdSeleccionarDestinoIda})}})
                      .Margenes(0));
    auto* vuelta = new QWidget;
    F::Poner(vuelta, F::Campos({{"Origen", F::Fila({cmbOrigenVta, cmdSeleccionarOrigenVta})},
                                {"Destino", F::Fila({cmbDestinoVta, cmdSeleccionarDestinoVta})}})
                         .Margenes(0));
    auto* adicionales = new QGroupBox(QStringLiteral("Adicionales del Servicio"));
    adicionales->setObjectName(QStringLiteral("fraAdicionales"));
    F::Poner(adicionales, F::Fila({F::Control(grItems).Estira(1), F::Columna({cmdInsertar, cmdLimpiar, F::Estirar()})}));
    Componer(ida, vuelta, adicionales);
    resize(1000, 700);
}

// Uses the index order outbound origin, outbound destination, return origin, return destination,
// and expects a value from 0 to 3. The array holds pointers to const, so the const_cast gives back
// the editable combo that TextoLugar and PonerLugar work with.
QWidget* frmServiciosFueraLinea2::Lugar(int cual) const
{
    const CuadroCombo* combos[] = {cmbOrigenIda, cmbDestinoIda, cmbOrigenVta, cmbDestinoVta};
    return const_cast<CuadroCombo*>(combos[cual]);
}

QString frmServiciosFueraLinea2::TextoLugar(int cual) const { return static_cast<CuadroCombo*>(Lugar(cual))->currentText(); }

void frmServiciosFueraLinea2::PonerLugar(int cual, const QString& texto)
{
    auto* combo = static_cast<CuadroCombo*>(Lugar(cual));
    // The selection is dropped before the text is written, because on an editable combo
    // setCurrentIndex(-1) also blanks the edit text. In the opposite order the new text would be
    // lost.
    combo->setCurrentIndex(-1);
    combo->setEditText(texto);
}

// Copies an outbound stop to the opposite end of the return: origin to return destination,
// destination to return origin. Nothing happens outside the simple mode, when the return is not
// required, or while the form is loading, so stored return stops are left alone.
void frmServiciosFueraLinea2::SalirDeParadaIda(bool origen)
{
    if (!ModoAltaSiple || VueltaNOObligatoria || m_cargando)
        return;
    CuadroCombo* desde = origen ? cmbOrigenIda : cmbDestinoIda;
    CuadroCombo* espejo = origen ? cmbDestinoVta : cmbOrigenVta;
    // A blank stop blanks its mirror, whereas a stop that fails the code check below leaves the
    // mirror with its former text.
    if (desde->currentText().trimmed().isEmpty()) {
        espejo->setEditText(QString());
        return;
    }
    if (FuncionesVarias::ComboValidarCodigoOpcional(false, desde))
        espejo->setEditText(desde->currentText());
}

Llamada frmServiciosFueraLinea2::LlamadaDiseno() const
{
    return Llamada(QStringLiteral("frmServiciosFueraLinea_Design2")).Texto(Empresa).Texto(Aplicacion()->Legajo);
}

// Reads what follows the first result of the design call, then prepares the item grid.
void frmServiciosFueraLinea2::LeerDisenoExtra()
{
    ClsAplicacion* app = Aplicacion();
    // The flag comes in a further result set. If there is none, or it cannot be read,
    // VueltaNOObligatoria keeps the value it had.
    if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        VueltaNOObligatoria = app->Campo(QStringLiteral("VueltaNOObligatoria")).trimmed() == QLatin1String("1");
    // With an optional return, the dates start empty and the times at 00:00, so the form does not
    // propose a return.
    if (VueltaNOObligatoria) {
        fpFechaVueltaOrigen->SetValue(QString());
        fpFechaVueltaDestino->SetValue(QString());
        fpHoraVueltaOrigen->SetValue(QStringLiteral("00:00"));
        fpHoraVueltaDestino->SetValue(QStringLiteral("00:00"));
    }
    // Runs through the remaining result sets before the catalogue query uses the same application
    // object; the call in the condition does the advancing, so the body is empty.
    while (app->HayMasResultados())
        ;
    UbicarColumnasItems();
    // Must precede ConfigurarGrillaItems, which gives m_listaItems to the combo cells.
    CargarCatalogoItems();
    ConfigurarGrillaItems(false);
}

Llamada frmServiciosFueraLinea2::LlamadaConsulta() const
{
    return Llamada(QStringLiteral("Servicios_FueraLinea_Consulta2")).Texto(Empresa).Texto(Servicio).FechaHora(SalidaClave());
}

void frmServiciosFueraLinea2::CargarExtra() { CargarItems(); }

int frmServiciosFueraLinea2::CantidadCopias() const { return fpCantCopias->Valor(); }

// Rows cannot be added or removed while consulting, so both buttons go. Configuring the grid again
// applies the locks that belong to the current TipoOperacion.
void frmServiciosFueraLinea2::AplicarConsulta()
{
    cmdInsertar->hide();
    cmdLimpiar->hide();
    ConfigurarGrillaItems(false);
}

void frmServiciosFueraLinea2::ParametrosReporte(Plataforma::ControlReporte* reporte, const QString& conListado)
{
    reporte->StoredProcParam[4] = conListado;
    reporte->Formulas[0] = QStringLiteral("fFechaHoy= ")
                           + FuncionesVarias::EntreComillas(RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

// Builds the whole save as one batch: the item calls from ArmarLoteItems go first and the service
// call is appended last. When the return is optional, its stops and departure are sent empty and
// its arrival repeats the outbound arrival, whatever the return boxes hold.
LoteLlamadas frmServiciosFueraLinea2::LoteGrabacion(const QString& salidaClave, const QString& operacion)
{
    const bool sinVuelta = VueltaNOObligatoria;
    const QString llegadaIda = EnLlamada(fpFechaIdaDestino, fpHoraIdaDestino);
    LoteLlamadas lote = ArmarLoteItems(salidaClave);
    Llamada alta(QStringLiteral("Servicios_FueraLinea_Alta6"));
    alta.Texto(Empresa)
        .Texto(salidaClave)
        .Texto(cmbOrigenIda->currentText())
        .Texto(cmbDestinoIda->currentText())
        .Texto(sinVuelta ? QString() : cmbOrigenVta->currentText())
        .Texto(sinVuelta ? QString() : cmbDestinoVta->currentText())
        .Texto(llegadaIda)
        .Texto(sinVuelta ? QString() : EnLlamada(fpFechaVueltaOrigen, fpHoraVueltaOrigen))
        .Texto(sinVuelta ? llegadaIda : EnLlamada(fpFechaVueltaDestino, fpHoraVueltaDestino));
    AgregarRegistro(alta);
    // The copy count applies to operation "A" alone; another operation sends 1, even if the copies
    // box holds a larger number.
    AgregarServicio(alta, operacion, operacion == QLatin1String("A") ? fpCantCopias->Valor() : 1);
    lote << alta;
    return lote;
}

// ---- the priced items

int frmServiciosFueraLinea2::ColumnaItem(const char* cabecera) const
{
    QString nombre = QString::fromUtf8(cabecera);
    return FuncionesVarias::GrillaBuscarColumna(grItems, nombre);
}

// A header that is not found gives empty text, so callers see the same result as for a blank cell.
// PonerCelda likewise skips the write.
QString frmServiciosFueraLinea2::Celda(const char* cabecera, int fila) const
{
    const int col = ColumnaItem(cabecera);
    return col > 0 ? grItems->GetText(col, fila) : QString();
}

void frmServiciosFueraLinea2::PonerCelda(const char* cabecera, int fila, const QString& texto)
{
    const int col = ColumnaItem(cabecera);
    if (col > 0)
        grItems->SetText(col, fila, texto);
}

void frmServiciosFueraLinea2::UbicarColumnasItems()
{
    // The positions are found by header whenever they are needed (ColumnaItem).
    grItems->SetDisplayRowHeaders(true);
}

// Fills two parallel stores: m_catalogo for lookups and m_listaItems for the drop-down. Both are
// emptied before the query, so after a failed query there are no choices and ElegirItem finds no
// match for typed text.
void frmServiciosFueraLinea2::CargarCatalogoItems()
{
    ClsAplicacion* app = Aplicacion();
    m_catalogo.clear();
    m_listaItems.clear();
    if (!app->ConsultarSQLMR(true, Llamada(QStringLiteral("Viajes_Especiales_Contrato_Servicio_Items_ComboGR")), false))
        return;
    app->MoveFirst();
    for (int i = 0; i < app->cantidad(); ++i) {
        ItemCatalogo e;
        e.Codigo = app->Campo(QStringLiteral("Codigo")).trimmed();
        e.Descripcion = app->Campo(QStringLiteral("Descripcion")).trimmed();
        e.CostoAdicional = app->Campo(QStringLiteral("CostoAdicional")).trimmed() == QLatin1String("1");
        e.CalculaPorKilometros = app->Campo(QStringLiteral("CalculaPorKilometros")).trimmed() == QLatin1String("1");
        e.ValorKilometro = app->Campo(QStringLiteral("ValorKilometro")).trimmed().toDouble();
        e.ValorImporte = app->Campo(QStringLiteral("ValorImporte")).trimmed().toDouble();
        m_catalogo << e;
        // Entries are joined by tabs (character 9) into a single string. The text before the tab
        // must keep the code, blank, description form, since ElegirItem compares against it and
        // CodigoDe cuts the code out of it.
        m_listaItems += e.Codigo + u' ' + e.Descripcion + QChar(9);
        app->MoveNext();
    }
}

// Sets widths, cell types and locks for the current rows. The order matters: general types come
// first, then the locks, from the narrowest to the widest. Pass true after adding a row, so that
// in operation "M" the lock over the whole row is not applied and AgregarFilasItems can set the
// locks of the new rows itself.
void frmServiciosFueraLinea2::ConfigurarGrillaItems(bool despuesDeInsertar)
{
    const int filas = grItems->MaxRows();
    const auto columna = [this](const char* c) { return ColumnaItem(c); };
    const int id = columna("ServicioFLItemId"), eliminar = columna("Eliminar"), cantidad = columna("Cantidad"),
              adicional = columna("Adicional"), costo = columna("$ Adicional"), porKms = columna("Por Kms"),
              kms = columna("Kilometros"), importe = columna("Importe");
    // Without its first or last header the grid is not laid out as expected, and nothing is
    // configured.
    if (id < 1 || importe < 1)
        return;
    grItems->SetColHidden(id, true);
    grItems->SetColWidth(eliminar, 8);
    // The deletion mark has a use in "M" alone, where saved items are marked instead of removed.
    grItems->SetColHidden(eliminar, TipoOperacion != QLatin1String("M"));
    grItems->SetColWidth(cantidad, 9);
    grItems->SetColWidth(adicional, 25);
    grItems->SetColWidth(costo, 9);
    grItems->SetColWidth(porKms, 8);
    grItems->SetColWidth(kms, 10);
    grItems->SetColWidth(importe, 10);
    // Widths and hidden columns hold without rows, but the cell ranges below need at least row 1.
    if (filas < 1)
        return;
    grItems->Celdas(eliminar, 1, eliminar, filas).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true);
    grItems->Celdas(cantidad, 1, cantidad, filas).SetCellType(TipoCelda::Entero).SetTypeFloatMin(0).SetTypeFloatMax(99999999);
    grItems->Celdas(adicional, 1, adicional, filas).SetCellType(TipoCelda::Combo).SetTypeComboBoxList(m_listaItems);
    // This range runs from "$ Adicional" to "Por Kms", so the two columns must stay next to each
    // other.
    grItems->Celdas(costo, 1, porKms, filas).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true);
    grItems->Celdas(kms, 1, kms, filas)
        .SetCellType(TipoCelda::Decimal)
        .SetTypeFloatDecimalPlaces(2)
        .SetTypeFloatMin(0)
        .SetTypeFloatMax(99999999.99);
    grItems->Celdas(importe, 1, importe, filas)
        .SetCellType(TipoCelda::Moneda)
        .SetTypeFloatDecimalPlaces(2)
        .SetTypeFloatMin(0)
        .SetTypeFloatMax(99999999.99);
    // What comes from the catalogue is never typed.
    grItems->Celdas(costo, 1, importe, filas).SetLock(true);
    // In a modification the rows already loaded are frozen from the deletion mark to the amount.
    if (TipoOperacion == QLatin1String("M") && !despuesDeInsertar)
        grItems->Celdas(eliminar, 1, importe, filas).SetLock(true);
    // A consultation locks the full grid and moves by whole rows; the other operations return to
    // normal cell movement.
    if (TipoOperacion == QLatin1String("C")) {
        grItems->SetOperationMode(ModoOperacion::Fila);
        grItems->Celdas(1, 1, grItems->MaxCols(), filas).SetLock(true);
    } else {
        grItems->SetOperationMode(ModoOperacion::Normal);
    }
}

// Loads the saved items into the grid, then passes over the results left behind. Types and locks
// are applied after loading because they cover as many rows as the grid then has.
void frmServiciosFueraLinea2::CargarItems()
{
    ClsAplicacion* app = Aplicacion();
    app->CargarSQLMR(grItems, false, false,
                     Llamada(QStringLiteral("Servicios_FueraLinea_Items_Consulta")).Texto(Empresa).Texto(Servicio).FechaHora(SalidaClave()),
                     false);
    while (app->HayMasResultados())
        ;
    if (grItems->MaxRows() > 0)
        ConfigurarGrillaItems(false);
}

// Appends n rows and puts the cursor on the quantity of the first new one. With 3 rows and n = 1,
// primera is 4 and only row 4 is unlocked below.
void frmServiciosFueraLinea2::AgregarFilasItems(int n)
{
    const int primera = grItems->MaxRows() + 1;
    grItems->SetMaxRows(grItems->MaxRows() + n);
    // Lets the cursor leave the quantity cell once without a value, as the LeaveCell handler
    // describes.
    m_filaRecienAgregada = true;
    // Only the new rows are set up: the saved ones keep their locks.
    const int filas = grItems->MaxRows();
    const int eliminar = ColumnaItem("Eliminar"), cantidad = ColumnaItem("Cantidad"), adicional = ColumnaItem("Adicional"),
              costo = ColumnaItem("$ Adicional"), importe = ColumnaItem("Importe");
    ConfigurarGrillaItems(true);
    if (TipoOperacion == QLatin1String("M")) {
        // The new rows can be edited up to the item column, while the price columns stay locked
        // because the catalogue fills them.
        grItems->Celdas(eliminar, primera, adicional, filas).SetLock(false);
        grItems->Celdas(costo, primera, importe, filas).SetLock(true);
    }
    grItems->SetActiveCell(cantidad, primera);
    grItems->setFocus();
}

// Matches the typed text with the catalogue, ignoring case, and rewrites the row from the entry
// found. Empty cells, locked cells and cells that are not combos are left as they are, so frozen
// rows keep their saved prices.
void frmServiciosFueraLinea2::ElegirItem(int fila)
{
    const int col = ColumnaItem("Adicional");
    if (col < 1 || fila < 1 || fila > grItems->MaxRows())
        return;
    const EstiloCelda estilo = grItems->Efectivo(col, fila);
    const QString tecleado = grItems->GetText(col, fila).trimmed().toUpper();
    if (tecleado.isEmpty() || estilo.tipo != TipoCelda::Combo || estilo.bloqueada)
        return;
    int entrada = -1;
    for (int k = 0; k < m_catalogo.size(); ++k) {
        const QString texto = m_catalogo[k].Codigo + u' ' + m_catalogo[k].Descripcion;
        // The full text, the code alone or a first word equal to the code will do. With an entry
        // "7 Catering", typing "7", "7 catering" or "7 xyz" finds it, and the first match in
        // catalogue order wins.
        if (texto.toUpper() == tecleado || m_catalogo[k].Codigo.toUpper() == tecleado
            || frmServiciosFueraLinea2Interno::CodigoDe(tecleado) == m_catalogo[k].Codigo.toUpper()) {
            entrada = k;
            break;
        }
    }
    // Text that matches nothing is erased together with its prices, so the row does not keep
    // amounts of a former item.
    if (entrada < 0) {
        PonerCelda("Adicional", fila, QString());
        PonerCelda("$ Adicional", fila, QStringLiteral("0"));
        PonerCelda("Por Kms", fila, QStringLiteral("0"));
        PonerCelda("Kilometros", fila, QString());
        PonerCelda("Importe", fila, QString());
        return;
    }
    // Puts the catalogue's own spelling in the cell, so "7 xyz" becomes "7 Catering" before the
    // prices are filled in.
    PonerCelda("Adicional", fila, m_catalogo[entrada].Codigo + u' ' + m_catalogo[entrada].Descripcion);
    AplicarItemCatalogo(entrada, fila);
}

// Fills the price columns of a row from a catalogue entry. An entry with additional cost ticks "$
// Adicional" and then takes one of two ways: by kilometres it writes ValorKilometro under
// "Kilometros" and empties the amount, otherwise it writes ValorImporte as the amount, 1500
// becoming "1500.00".
void frmServiciosFueraLinea2::AplicarItemCatalogo(int entrada, int fila)
{
    if (TipoOperacion == QLatin1String("C") || entrada < 0 || entrada >= m_catalogo.size())
        return;
    const ItemCatalogo& e = m_catalogo[entrada];
    if (e.CostoAdicional) {
        PonerCelda("$ Adicional", fila, QStringLiteral("1"));
        if (e.CalculaPorKilometros) {
            PonerCelda("Por Kms", fila, QStringLiteral("1"));
            PonerCelda("Kilometros", fila, QString::number(e.ValorKilometro, 'f', 2));
            PonerCelda("Importe", fila, QString());
        } else {
            PonerCelda("Importe", fila, QString::number(e.ValorImporte, 'f', 2));
            PonerCelda("Por Kms", fila, QString());
        }
    } else if (grItems->ActiveCol() == ColumnaItem("Por Kms")) {
        const QString porKms = Celda("Por Kms", fila);
        PonerCelda("$ Adicional", fila, porKms);
        if (porKms == QLatin1String("1"))
            PonerCelda("Importe", fila, QString());
    }
}

// Reacts to a change in either mark. Clearing "$ Adicional" also clears "Por Kms", the kilometres
// and the amount, while clearing "Por Kms" empties just the kilometres. Ticking goes back through
// ElegirItem, so the values come from the catalogue again.
void frmServiciosFueraLinea2::ActualizarMarcasItem(int col, int fila)
{
    if (fila < 1 || fila > grItems->MaxRows())
        return;
    const bool costo = col == ColumnaItem("$ Adicional");
    if (grItems->GetText(col, fila).trimmed() != QLatin1String("1")) {
        if (costo) {
            PonerCelda("Por Kms", fila, QStringLiteral("0"));
            PonerCelda("Importe", fila, QString());
        }
        PonerCelda("Kilometros", fila, QString());
    } else {
        ElegirItem(fila);
    }
}

// Blank or unreadable text counts as 0 through Numero and is refused like a typed zero. On refusal
// the cursor returns to the quantity.
bool frmServiciosFueraLinea2::ValidarCantidadItem(int fila)
{
    if (frmServiciosFueraLinea2Interno::Numero(Celda("Cantidad", fila)) != 0)
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Debe indicar una Cantidad valida."));
    grItems->SetActiveCell(ColumnaItem("Cantidad"), fila);
    return false;
}

// A row without the cost mark passes. Otherwise the value must be in the column that "Por Kms"
// selects: with that mark at "0" and an amount of "$0.00", the row is refused and the cursor goes
// to "Importe", even if "Kilometros" holds a number.
bool frmServiciosFueraLinea2::ValidarCostoItem(int fila)
{
    namespace I = frmServiciosFueraLinea2Interno;
    if (Celda("$ Adicional", fila).trimmed() != QLatin1String("1"))
        return true;
    const bool porKms = I::Numero(Celda("Por Kms", fila)) != 0;
    const char* columna = porKms ? "Kilometros" : "Importe";
    if (I::Numero(Celda(columna, fila)) != 0)
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("El item esta marcado con Costo Adicional y no tiene ningún valor asignado."));
    grItems->SetActiveCell(ColumnaItem(columna), fila);
    return false;
}

// Removes the active row, or marks it for deletion when it is already saved, so that the save can
// still report it.
void frmServiciosFueraLinea2::QuitarItem()
{
    if (grItems->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún adicional para eliminar"));
        return;
    }
    // The active row may lie outside the data rows, for instance on the header; row 0 becomes 1
    // and a row past the end becomes the last.
    const int fila = qBound(1, grItems->ActiveRow(), grItems->MaxRows());
    if (Celda("Eliminar", fila).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El registro esta marcado para eliminar."));
        return;
    }
    const QString item = Celda("Adicional", fila).trimmed();
    // toLongLong gives 0 for empty or non-numeric text, so a row still without an item is removed
    // without asking.
    if (frmServiciosFueraLinea2Interno::CodigoDe(item).toLongLong() == 0) {
        grItems->DeleteRows(fila, 1);
        grItems->setFocus();
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("¿ Está seguro que desea eliminar el adicional ") + item + u'?', vb::vbYesNo + vb::vbCritical,
                           QStringLiteral("Atención"), this)
        == vb::vbYes) {
        // This compares text, not numbers: an empty id or "0" is not greater than "0", while "15"
        // is. A row added in this session therefore falls to the other branch and is simply
        // deleted, but a saved one stays in the grid with its mark, and ArmarLoteItems sends it
        // with its id.
        if (TipoOperacion == QLatin1String("M") && Celda("ServicioFLItemId", fila).trimmed() > QLatin1String("0")) {
            PonerCelda("Eliminar", fila, QStringLiteral("1"));
        } else {
            grItems->DeleteRows(fila, 1);
        }
    }
    grItems->setFocus();
}

// Turns the grid into one clearing call plus one insert call per row that has an item. With two
// filled rows and one blank the batch has three calls; with no rows it has the clearing call
// alone.
LoteLlamadas frmServiciosFueraLinea2::ArmarLoteItems(const QString& salidaClave) const
{
    namespace I = frmServiciosFueraLinea2Interno;
    // The clearing call goes always, so no item of an earlier save stays in the session.
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_FueraLinea_Items_TmpDel"));
    for (int f = 1; f <= grItems->MaxRows(); ++f) {
        const QString item = Celda("Adicional", f).trimmed();
        // A blank item is passed over without a message, so a row added and left empty does not
        // block the save.
        if (item.isEmpty())
            continue;
        const QString kms = Celda("Kilometros", f).trimmed();
        const QString importe = Celda("Importe", f).trimmed();
        const QString eliminar = Celda("Eliminar", f).trimmed();
        // The arguments are positional. Empty kilometres, amount and deletion mark go as "0", and
        // the amount loses its currency format, "$1,234.50" becoming "1234.5". Fifteen significant
        // digits are enough for the cell maximum of 99999999.99 without rounding or exponent.
        lote << Llamada(QStringLiteral("Servicios_FueraLinea_Items_TmpIns"))
                    .Texto(Empresa)
                    .Texto(salidaClave)
                    .Texto(Servicio)
                    .Texto(Celda("ServicioFLItemId", f))
                    .Texto(I::CodigoDe(item))
                    .Texto(Celda("$ Adicional", f))
                    .Texto(Celda("Por Kms", f))
                    .Texto(kms.isEmpty() ? QStringLiteral("0") : kms)
                    .Texto(importe.isEmpty() ? QStringLiteral("0") : QString::number(I::Numero(importe), 'g', 15))
                    .Texto(Celda("Cantidad", f))
                    .Texto(eliminar.isEmpty() ? QStringLiteral("0") : eliminar);
    }
    return lote;
}

ZOLM_VENTANA(frmServiciosFueraLinea2)

#include "moc_frmServiciosFueraLinea2.cpp"
