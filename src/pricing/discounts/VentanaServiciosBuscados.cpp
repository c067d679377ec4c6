/*
 * Runs a cycle of search, edit in the grid and save: the search fills the grid, Asignar and Quitar
 * change cell text only, and Guardar turns that text into calls, one row at a time, and shows the
 * answers. A derived window supplies the calls and the permission through virtual methods, and its
 * names and texts through Forma. The cell text in ColumnaItem is the state these steps share, and
 * it is compared with the combo's item. Unless FijaAlBuscar says otherwise, a search locks the
 * combo until Limpiar, which keeps the two in step.
 */
#include "VentanaServiciosBuscados.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace VentanaServiciosBuscadosInterno {

// ColorCodigo hands out these three colours for the answer cells; an invalid QColor there means
// that the cell is left as it is.
const QColor kSinCambios(244, 247, 170);
const QColor kHecho(185, 255, 185);
const QColor kFalla(242, 174, 189);

// The headers a click makes the search column and a double click sorts by.
bool ColumnaDeBusqueda(const QString& encabezado)
{
    // Whole headers are compared, without regard to case or outer spaces: " fecha " matches, while
    // "Origen" does not match "Ori". fromUtf8 is needed for the accent in "Código".
    for (const char* c : {"Código", "Fecha", "Dia", "Ori", "Des"})
        if (encabezado.trimmed().compare(QString::fromUtf8(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace VentanaServiciosBuscadosInterno
} // namespace

// The argument may be a temporary, because m_forma keeps a copy. Its const char* names are copied
// as pointers, though, so they must point to literals or other lasting storage. No virtual method
// of the derived window can be reached while this constructor runs, so the item list and the
// permission wait for Form_Load.
VentanaServiciosBuscados::VentanaServiciosBuscados(QWidget* padre, const Forma& forma)
    : Ventana(padre, forma.Titulo), m_forma(forma)
{
    namespace I = VentanaServiciosBuscadosInterno;
    fraItem = Control<QGroupBox>("fraItem", forma.Marco);
    cboItems = Control<CuadroCombo>(forma.Combo);
    cboItems->setEditable(true);
    cboItems->setMinimumWidth(320);
    cmdSeleccionarItem = Control<QPushButton>(forma.Selector);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdLimpiar = Control<QPushButton>("cmdLimpiar", QStringLiteral("&Limpiar"));
    cmdLimpiar->setEnabled(false);
    fraServicios = Control<QGroupBox>("fraServicios", QStringLiteral("Servicios"));
    grdServicios = Control<vaSpread>("grdServicios");
    grdServicios->SetMaxCols(0); // no bare lettered columns before the first search
    grdServicios->SetMaxRows(0);
    lblBusqueda = Control<QLabel>(forma.Busqueda);
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdAsignar = Control<QPushButton>("cmdAsignar", QStringLiteral("&Asignar"));
    cmdQuitar = Control<QPushButton>("cmdQuitar", QStringLiteral("&Quitar"));
    cmdGuardar = Control<QPushButton>("cmdGuardar", QStringLiteral("&Guardar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdVolver->setToolTip(QStringLiteral("Volver Menu Anterior"));
    ComboBusqueda::Unir(cboItems, cmdSeleccionarItem,
                        {.Titulo = forma.TituloSelector,
                         .AyudaBoton = forma.AyudaSelector,
                         .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});

    auto* panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);
    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1), cmdCopiarAlPortapapeles}).Margenes(4));
    F::Poner(fraItem, F::Fila({F::Control(cboItems).Estira(1), cmdSeleccionarItem, cmdBuscar, cmdLimpiar}));
    F::Poner(fraServicios, F::Columna({F::Control(grdServicios).Estira(1), F::Fila({F::Control(panBusqueda).Estira(1), cmdAsignar, cmdQuitar})}));
    F::Poner(this, F::Columna({fraItem, F::Control(fraServicios).Estira(1), F::Botones({}, {cmdGuardar, cmdCancelar, cmdVolver})}));
    resize(900, 600);

    connect(cmdBuscar, &QPushButton::clicked, this, &VentanaServiciosBuscados::cmdBuscar_Click);
    connect(cmdLimpiar, &QPushButton::clicked, this, &VentanaServiciosBuscados::cmdLimpiar_Click);
    connect(cmdAsignar, &QPushButton::clicked, this, &VentanaServiciosBuscados::cmdAsignar_Click);
    connect(cmdQuitar, &QPushButton::clicked, this, &VentanaServiciosBuscados::cmdQuitar_Click);
    connect(cmdGuardar, &QPushButton::clicked, this, &VentanaServiciosBuscados::cmdGuardar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &VentanaServiciosBuscados::cmdCancelar_Click);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdServicios, false); });

    // Row 0 holds the headers. The heading is read when the test runs, so it follows whatever
    // columns the last search brought.
    m_busqueda.Enlazar(grdServicios, {.ColumnaBuscable = [this](int col) {
                           return I::ColumnaDeBusqueda(grdServicios->GetText(col, 0));
                       }});
    // The item given to or taken from the services and not saved is the work.
    Opciones.AlSalirConCambios = {forma.Cambios + QLatin1Char('\n') + QStringLiteral("Desea salir de todas maneras?"),
                                  vb::vbQuestion | vb::vbYesNo, QString()};
    // The change mark is kept by hand: Asignar and Quitar set it, while a search, Limpiar and a
    // finished save clear it.
    NoSonCambios({this});
}

// Empresa must be set before this runs, since the caption is cut from it. The virtual calls are
// possible here because the derived window is complete by now.
bool VentanaServiciosBuscados::Form_Load()
{
    // The first three characters are the code and the rest is the name: "12 Norte" gives "12" and
    // "Norte", shown as "12 - Norte".
    setWindowTitle(Empresa.left(3).trimmed() + QStringLiteral(" - ") + Empresa.mid(3).trimmed());
    bool cache = false;
    Aplicacion()->ComboCargarSQL(LlamadaItems(), cboItems, cache);
    // Leaves no item chosen after the list is filled, so ItemValido refuses a search until the
    // user picks or types one.
    cboItems->setCurrentIndex(-1);
    cboItems->clearEditText();
    m_busqueda.SetGrilla(grdServicios);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(1);
    // Without the permission the window still searches, clears and copies; only these four buttons
    // go off.
    const bool modifica = PuedeModificar();
    for (QPushButton* b : {cmdAsignar, cmdQuitar, cmdGuardar, cmdCancelar})
        b->setEnabled(modifica);
    return true;
}

// Both sides are trimmed and then compared exactly, case included. With item "D10", a cell " D10 "
// gives "1", an empty cell gives "0" and "D20" gives no flag. The empty test comes first, so an
// empty cell gives "0" even if the item is empty too.
std::optional<QString> VentanaServiciosBuscados::Marca(const QString& celda, const QString& item)
{
    const QString texto = celda.trimmed();
    if (texto.isEmpty())
        return QStringLiteral("0");
    if (texto == item.trimmed())
        return QStringLiteral("1");
    return std::nullopt;
}

// The known codes are tested before fallaOtros, so that flag affects only the remaining ones. Code
// "7", or an empty code, gives the failure colour when fallaOtros is true and an invalid colour
// when it is false; "99" is a failure in both cases.
QColor VentanaServiciosBuscados::ColorCodigo(const QString& codigo, bool fallaOtros)
{
    namespace I = VentanaServiciosBuscadosInterno;
    const QString c = codigo.trimmed();
    if (c == QLatin1String("0"))
        return I::kSinCambios;
    if (c == QLatin1String("1") || c == QLatin1String("2"))
        return I::kHecho;
    if (c == QLatin1String("99") || fallaOtros)
        return I::kFalla;
    return QColor();
}

QString VentanaServiciosBuscados::Item() const { return cboItems->currentText().trimmed(); }

// The tests run from left to right and stop at the first failure. Item() is read again for
// findText, after ComboValidarCodigo has run, so the text looked up is the one the combo shows
// after that validation.
bool VentanaServiciosBuscados::ItemValido()
{
    return !Item().isEmpty() && cboItems->count() > 0 && FuncionesVarias::ComboValidarCodigo(cboItems) &&
           cboItems->findText(Item()) >= 0;
}

// Results of zero or below are folded into 0, so callers can use the column directly as a
// condition.
int VentanaServiciosBuscados::Columna(const QString& encabezado) const
{
    QString nombre = encabezado;
    const int c = FuncionesVarias::GrillaBuscarColumna(grdServicios, nombre);
    return c > 0 ? c : 0;
}

// A missing column reads as empty text, the same as an empty cell. fromUtf8 lets callers pass
// accented headers such as "Código".
QString VentanaServiciosBuscados::Celda(const char* columna, int fila) const
{
    const int c = Columna(QString::fromUtf8(columna));
    return c > 0 ? grdServicios->GetText(c, fila) : QString();
}

// Takes the call by value with its leading arguments already in it and adds the key last. " 123 "
// is sent as the integer 123; an empty Conexion or "12a" is sent as null, so the argument count
// stays the same.
Llamada VentanaServiciosBuscados::LlamadaBuscarConexion(Llamada l) const
{
    bool numero = false;
    const qint64 clave = Conexion.trimmed().toLongLong(&numero);
    if (numero)
        l.Entero(clave);
    else
        l.Nulo();
    return l;
}

// The arguments go by position, so their order here is part of the contract with the procedure.
// The service and its date come from the row, found by header, and "FechaSP" is readable although
// the search hides that column.
Llamada VentanaServiciosBuscados::LlamadaAsignarFila(const QString& procedimiento, const QString& codigo, int fila,
                                                    const QString& marca) const
{
    return Llamada(procedimiento)
        .Texto(Empresa)
        .Texto(Celda("Código", fila).trimmed())
        .Texto(Celda("FechaSP", fila).trimmed())
        .Texto(codigo)
        .Texto(marca)
        .Texto(Aplicacion()->Usuario);
}

// Limpiar is enabled exactly when the item controls and Buscar are disabled, so once a search has
// tied the grid, clearing it is the way to choose another item.
void VentanaServiciosBuscados::FijarEstadoBusqueda(bool buscado)
{
    cboItems->setEnabled(!buscado);
    cmdSeleccionarItem->setEnabled(!buscado);
    cmdBuscar->setEnabled(!buscado);
    cmdLimpiar->setEnabled(buscado);
}

void VentanaServiciosBuscados::cmdBuscar_Click()
{
    // Only one of the combo's items is searched for.
    if (!ItemValido()) {
        Plataforma::MsgBox(m_forma.Seleccione, vb::vbCritical, m_forma.TituloMensajes, this);
        if (cboItems->isEnabled() && cboItems->isVisible())
            cboItems->setFocus();
        return;
    }
    // A window whose FijaAlBuscar returns false keeps its combo open and may search again without
    // Limpiar.
    if (FijaAlBuscar())
        FijarEstadoBusqueda(true);
    CursorEspera espera;
    vaSpread* g = grdServicios;
    // The load below replaces the rows, and edits not yet saved go with them, so the change mark
    // is dropped as well.
    CambiosGuardados();
    Aplicacion()->CargarSQL(g, LlamadaBuscar(), false, false);
    g->SetOperationMode(ModoOperacion::SeleccionExtendida);
    g->SetSelectBlockOptions(0);
    if (g->MaxRows() > 0)
        g->SetActiveCell(1, 1);
    // Widths are only raised, never cut: with AnchoItem 25, a column of 18 becomes 25 and one of
    // 30 stays at 30. Column 0, a missing header, skips the step.
    if (const int c = Columna(m_forma.ColumnaItem))
        g->SetColWidth(c, std::max(m_forma.AnchoItem, g->ColWidth(c)));
    // The answers column stays hidden until a save has something to show in it.
    if (const int c = Columna(QStringLiteral("Mensajes"))) {
        g->SetColWidth(c, std::max(m_forma.AnchoMensajes, g->ColWidth(c)));
        g->SetColHidden(c, true);
    }
    // The date the save calls are sent with; the user reads it in "Fecha".
    if (const int c = Columna(QStringLiteral("FechaSP")))
        g->SetColHidden(c, true);
    // With no rows the block would run from row 1 to row 0, hence the test.
    if (g->MaxRows() > 0)
        g->Celdas(1, 1, 1, g->MaxRows()).SetFontBold(true).SetForeColor(QColor(111, 0, 39));
    m_busqueda.SetColumnaBusqueda(1);
}

// Removes the rows but not the columns, drops the change mark and unlocks the combo. Nothing is
// sent, so assignments made since the last save are lost once the user answers yes.
void VentanaServiciosBuscados::cmdLimpiar_Click()
{
    if (Plataforma::MsgBox(QStringLiteral("Desea limpiar la busqueda?"), vb::vbQuestion | vb::vbYesNo, m_forma.TituloMensajes,
                           this) != vb::vbYes)
        return;
    grdServicios->SetMaxRows(0);
    CambiosGuardados();
    cboItems->setCurrentIndex(-1);
    cboItems->clearEditText();
    FijarEstadoBusqueda(false);
    m_busqueda.SetTextoBusqueda(QString());
    m_busqueda.SetColumnaBusqueda(1);
}

// Writes the item into the selected rows, replacing whatever item they held; the server learns of
// it only through Guardar.
void VentanaServiciosBuscados::cmdAsignar_Click()
{
    vaSpread* g = grdServicios;
    if (g->SelModeSelCount() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para poder Asignar"));
        return;
    }
    const int c = Columna(m_forma.ColumnaItem);
    if (c == 0)
        return;
    // A selected block can span hidden rows. They are skipped so that the user does not change
    // services that are out of sight.
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        if (g->FilaSeleccionada(fila) && !g->RowHidden(fila))
            g->SetText(c, fila, Item());
    MarcarCambio();
}

void VentanaServiciosBuscados::cmdQuitar_Click()
{
    vaSpread* g = grdServicios;
    if (g->SelModeSelCount() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para poder Quitarlo"));
        return;
    }
    const int c = Columna(m_forma.ColumnaItem);
    if (c == 0)
        return;
    // Only cells holding the current item are emptied; a selected row with another item keeps it.
    // The emptied cell is what later makes Marca answer "0".
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        if (g->FilaSeleccionada(fila) && !g->RowHidden(fila) && g->GetText(c, fila) == Item())
            g->SetText(c, fila, QString());
    MarcarCambio();
}

// The selection is required to start, but the loop then goes through all the rows of the grid,
// selected or not. Each service is its own call, so a failure on one row does not stop the rows
// after it.
void VentanaServiciosBuscados::cmdGuardar_Click()
{
    vaSpread* g = grdServicios;
    if (g->SelModeSelCount() == 0) {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar algún Servicio a modificar"), vb::vbOKOnly, QString(), this);
        return;
    }
    if (Plataforma::MsgBox(m_forma.Pregunta, vb::vbQuestion | vb::vbYesNo, windowTitle(), this) != vb::vbYes)
        return;
    // The item of the search: the grid stays tied to it, also when the combo changed since.
    const QString item = Item();
    const int mensajes = Columna(QStringLiteral("Mensajes"));
    const int colItem = Columna(m_forma.ColumnaItem);
    if (mensajes == 0 || colItem == 0)
        return;
    // Old answers are wiped first, so none from an earlier save can be taken for a new one.
    g->Celdas(mensajes, 1, mensajes, g->MaxRows()).Clear();
    ClsAplicacion& app = *Aplicacion();
    CursorEspera espera;
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        // With item "D10", a row holding "D10" is sent with "1", an empty one with "0", and one
        // holding "D20" is not sent at all.
        const std::optional<QString> marca = Marca(g->GetText(colItem, fila), item);
        QString mensaje;
        QString codigo;
        if (!marca) {
            // Not sent: the row says why, as a row left unchanged.
            mensaje = m_forma.OtroItem;
            codigo = QStringLiteral("0");
        } else if (!app.ConsultarSQLMR(true, LlamadaAsignar(fila, *marca), false)) {
            mensaje = QStringLiteral("Error al modificar el servicio: ") + app.SQLParamOut();
            codigo = QStringLiteral("99");
        } else {
            // The answer's first field is the code that picks the colour, the second is the text
            // for the user.
            codigo = app.Campo(1).trimmed();
            mensaje = app.Campo(2).trimmed();
        }
        g->SetText(mensajes, fila, mensaje);
        auto celda = g->Celda(mensajes, fila);
        // An invalid colour means an unlisted code in a window that does not treat it as a
        // failure, so the cell's background is left alone.
        if (const QColor color = ColorCodigo(codigo, m_forma.FallaOtrosCodigos); color.isValid())
            celda.SetBackColor(color);
        celda.SetCellBorder(LadoBorde::Contorno, QColor(192, 192, 192), EstiloBorde::Solido);
    }
    // Comes after the loop because each row draws its own grey outline; done earlier, these black
    // right and bottom lines would be drawn over.
    if (g->MaxRows() > 0)
        g->Celdas(mensajes, 1, mensajes, g->MaxRows())
            .SetCellBorder(LadoBorde::Derecho | LadoBorde::Inferior, QColor(0, 0, 0), EstiloBorde::Solido);
    g->SetColHidden(mensajes, false);
    // The answers come into sight, beside the row the user is on.
    g->MostrarCelda(mensajes, std::max(g->ActiveRow(), 1));
    CambiosGuardados();
    Plataforma::MsgBox(QStringLiteral("Finalizó el proceso de modificación. Los resultados para cada servicio se detalla en la grilla"),
                       vb::vbInformation, windowTitle(), this);
}

void VentanaServiciosBuscados::cmdCancelar_Click() { close(); }

#include "moc_VentanaServiciosBuscados.cpp"
