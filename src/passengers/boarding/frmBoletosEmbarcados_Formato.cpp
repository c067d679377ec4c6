// How a row of the boarded list stands and how the list shows it: the row's
// state, its colours and locks, the boarded mark, the seat-release box, the
// column formatting after every load and the count of boarded rows.
#include "frmBoletosEmbarcados.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

#include "Embarque.h"
#include "platform/Importe.h"
#include "platform/vaSpread.h"

namespace {
namespace frmBoletosEmbarcados_FormatoInterno {

const QColor kAmarillo(255, 255, 0);
const QColor kRojo(255, 0, 0);
const QColor kNegro(0, 0, 0);

// An amount cell: two decimals, money format and thousands, 0.00 to 999999999999.99.
void CeldaImporte(RangoSpread celda)
{
    celda.SetCellType(TipoCelda::Moneda)
        .SetTypeFloatDecimalPlaces(2)
        .SetTypeFloatMin(0)
        .SetTypeFloatMax(999999999999.99)
        .SetLock(false);
}

} // namespace frmBoletosEmbarcados_FormatoInterno
} // namespace

// The cell texts are passed by position, so their order here has to match the fields
// EstadosEmbarcado::Estado expects.
EstadoFilaEmbarcado frmBoletosEmbarcados::ObtenerEstadoFila(int fila) const
{
    return EstadosEmbarcado::Estado({Texto(fila, C::EsAbono), Texto(fila, C::Existente), Texto(fila, C::Remota),
                                     Texto(fila, C::IVM), Texto(fila, C::HD_Ingresar), Texto(fila, C::Anulado),
                                     Texto(fila, C::Devuelto), Texto(fila, C::Inexistente), Texto(fila, C::Vendido)});
}

bool frmBoletosEmbarcados::FilaEmbarcada(int fila) const { return Recortado(fila, C::Embarcado) == u"1"; }

bool frmBoletosEmbarcados::FilaEsAbono(int fila) const { return Recortado(fila, C::EsAbono) == u"1"; }

// Asks for the cell type and not its text, which lets FormatearFila recognise a box it placed
// earlier even when that box holds "0".
bool frmBoletosEmbarcados::EsCasilla(int fila, C columna) const
{
    return fila >= 1 && grdEmbarcados->Efectivo(Col(columna), fila).tipo == TipoCelda::Casilla;
}

void frmBoletosEmbarcados::CeldaLista(int col, int fila, const Lista& lista, bool editable, bool bloqueada)
{
    grdEmbarcados->Celda(col, fila)
        .SetCellType(TipoCelda::Combo)
        .SetTypeComboBoxList(lista.Celda)
        .SetTypeComboBoxEditable(editable)
        .SetLock(bloqueada);
}

// Rebuilds the look and locks of one row from its cell texts. The steps depend on their order, as
// later ones override the colours and locks of earlier ones. A row outside the list is ignored.
void frmBoletosEmbarcados::FormatearFila(int fila)
{
    namespace I = frmBoletosEmbarcados_FormatoInterno;
    using E = EstadoFilaEmbarcado;
    vaSpread* g = grdEmbarcados;
    if (fila < 1 || fila > g->MaxRows())
        return;
    // The previous redraw state is restored at the end and not simply switched on: when
    // FormatearGrilla calls this for each row, painting stays off until the whole grid is done.
    const bool redibujar = g->ReDraw();
    g->SetReDraw(false);
    const auto celda = [&](C c) { return g->Celda(Col(c), fila); };
    const auto bloquear = [&](std::initializer_list<C> columnas, bool bloqueada = true) {
        for (C c : columnas)
            celda(c).SetLock(bloqueada);
    };

    // 1. The row as it stands; the seat-release box already shown counts as "1".
    const E estado = ObtenerEstadoFila(fila);
    // An EsSeguro row gets no box. For the others the cell type counts as well as the text,
    // because step 10 writes "0" when LiberarButaca is off, and by text alone the box would be
    // lost at the next formatting.
    const bool seguro = Recortado(fila, C::EsSeguro) == u"1";
    const bool lb = !seguro && (Recortado(fila, C::LB) == u"1" || EsCasilla(fila, C::LB));
    const QString anulado = Recortado(fila, C::Anulado);
    const QString devuelto = Recortado(fila, C::Devuelto);
    const bool abono = FilaEsAbono(fila);
    const bool embarcado = FilaEmbarcada(fila);

    // 2. The boarded mark.
    celda(C::BE)
        .SetCellType(TipoCelda::Imagen)
        .SetTypePictCenter(true)
        .SetTypePictStretch(true)
        .SetTypePictMaintainScale(true)
        .SetTypePictPicture(embarcado ? Embarque::MarcaEmbarcado() : QPixmap());

    // 3. and 4.
    if (estado == E::VentaRemota || estado == E::IVM)
        bloquear({C::Empresa, C::Agencia, C::Abono, C::Cupon});
    bloquear({C::FechaServicio});
    // The sale date is open to a ticket still to be sold, whose date is not yet fixed; other
    // states keep theirs locked.
    celda(C::FechaVenta).SetLock(estado != E::AVender || abono);

    // 5. Colours of the state.
    if (estado == E::Anulado || estado == E::Devuelto) {
        g->Celdas(1, fila, int(C::Cantidad), fila).SetForeColor(EstadosEmbarcado::Tinta(estado));
    } else if (estado == E::Inexistente) {
        // This call also locks company and agency, so just the pass and coupon remain to be locked
        // on the next line.
        ResaltarEmpresaAgencia(fila, true);
        bloquear({C::Abono, C::Cupon});
    } else {
        // The row colour goes first: painted after the issuer's yellow, it would cover it.
        g->Celdas(2, fila, int(C::Cantidad), fila).SetBackColor(EstadosEmbarcado::Fondo(estado));
        celda(C::EmpresaEmisoraExt).SetBackColor(I::kAmarillo).SetLock(true);
        bloquear({C::LB, C::Abono, C::Cupon});
    }

    // 6. A sale only its amount may correct; a sale on boarding nothing.
    if (estado == E::VentaLocal || estado == E::VendidoABordo)
        g->Celdas(1, fila, int(C::Cantidad), fila).SetLock(true);
    if (estado != E::VendidoABordo)
        I::CeldaImporte(celda(C::Importe));
    // The amount of such a pass comes from its quality through AsignarTarifaCalidad. The lock has
    // to follow CeldaImporte, which has just opened the cell.
    if (abono && estado == E::AVender)
        celda(C::Importe).SetLock(true);

    // 7. The ticket number on a darker background, never edited again.
    QColor fondo = g->Efectivo(Col(C::Boleto), fila).fondo;
    if (!fondo.isValid())
        fondo = QColor(255, 255, 255);
    // The mask turns white 255 into 222 and yellow (255, 255, 0) into (222, 222, 0). Applying it
    // again changes nothing, as 222 & 222 is 222, so repeated formatting does not keep darkening
    // the cell. grdEmbarcados_LeaveCell relies on the result no longer being white.
    celda(C::Boleto).SetBackColor(QColor(fondo.red() & 222, fondo.green() & 222, fondo.blue() & 222)).SetLock(true);

    // 8. A text that is not an item of its list stands out.
    const std::pair<C, const Lista*> listas[] = {
        {C::Empresa, &Empresas}, {C::Agencia, &Agencias}, {C::Origen, &Paradas}, {C::Destino, &Paradas}};
    for (const auto& [c, lista] : listas) {
        const QString texto = Recortado(fila, c);
        // The text must equal an item exactly, unlike in ValidarListaCelda, where a fragment is
        // enough. An empty cell is not marked.
        if (!texto.isEmpty() && !lista->Items.contains(texto))
            celda(c).SetForeColor(I::kRojo);
        if (abono)
            celda(c).SetLock(true);
    }

    // 9.
    if (abono) {
        celda(C::Servicio).SetLock(true);
        ColorearButacaAbono(fila);
    }

    // 10. The seat-release box, or what a ticket to be sold on boarding lets enter.
    if (embarcado && lb && (devuelto == u"0" || anulado == u"0")) {
        celda(C::LB)
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckText(QString())
            .SetTypeCheckCenter(true)
            .SetLock(false);
        // The box starts ticked or clear according to LiberarButaca, and a tick already in the
        // cell is replaced by that value on each formatting.
        Poner(fila, C::LB, LiberarButaca ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (!embarcado && estado == E::AVender) {
        // This comes after the earlier locks and so reopens the cells in this range for a ticket
        // to be sold that is not yet boarded.
        g->Celdas(Col(C::Butaca), fila, Col(C::HD_Ingresar), fila).SetLock(false);
        celda(C::FechaVenta).SetLock(false);
    } else {
        // Going back to a plain, empty cell removes both signs by which step 1 recognises the box,
        // its type and its "1".
        celda(C::LB).SetCellType(TipoCelda::Edicion).SetLock(true);
        Poner(fila, C::LB, QString());
    }
    g->SetReDraw(redibujar);
}

// Formats the whole list in two passes, whole columns first and then row by row. The column pass
// unlocks company, agency, stops and issuer for all rows, so it has to run before FormatearFila
// sets the locks that depend on each row's state.
void frmBoletosEmbarcados::FormatearGrilla()
{
    namespace I = frmBoletosEmbarcados_FormatoInterno;
    vaSpread* g = grdEmbarcados;
    const bool redibujar = g->ReDraw();
    g->SetReDraw(false);
    g->SetOperationMode(ModoOperacion::Normal);
    g->SetSelectBlockOptions(0);
    // Which columns the company shows, also while the list is empty.
    const std::pair<C, bool> visibles[] = {
        {C::Empresa, EmpresaVisible},         {C::Agencia, AgenciaVisible},   {C::Butaca, ButacaVisible},
        {C::Calidad, CalidadVisible},         {C::FechaVenta, FechaVentaVisible},
        {C::FechaServicio, FechaServicioVisible}, {C::Servicio, ServicioVisible},
        {C::Abono, AbonoVisible},             {C::Cupon, CuponVisible}};
    // Hiding does not depend on there being rows, which is why it stands outside the test below.
    for (const auto& [c, visible] : visibles)
        g->SetColHidden(Col(c), !visible);
    const int filas = g->MaxRows();
    if (filas > 0) {
        g->SetColsFrozen(Col(C::Empresa));
        const auto columna = [&](C c) { return g->Celdas(Col(c), 1, Col(c), filas); };
        columna(C::Empresa)
            .SetCellType(TipoCelda::Combo)
            .SetTypeComboBoxList(Empresas.Celda)
            .SetTypeComboBoxEditable(true)
            .SetLock(false);
        I::CeldaImporte(columna(C::Importe));
        columna(C::Agencia)
            .SetCellType(TipoCelda::Combo)
            .SetTypeComboBoxList(Agencias.Celda)
            .SetTypeComboBoxEditable(true)
            .SetLock(false);
        for (C c : {C::Origen, C::Destino})
            columna(c)
                .SetCellType(TipoCelda::Combo)
                .SetTypeComboBoxList(Paradas.Celda)
                .SetTypeComboBoxEditable(false)
                .SetLock(false);
        columna(C::Calidad)
            .SetCellType(TipoCelda::Combo)
            .SetTypeComboBoxList(CalidadesButacas.Celda)
            .SetTypeComboBoxEditable(true)
            .SetLock(true);
        columna(C::EmpresaEmisoraExt)
            .SetCellType(TipoCelda::Combo)
            .SetTypeComboBoxList(Emisoras.Celda)
            .SetTypeComboBoxEditable(true)
            .SetLock(false);
        for (C c : {C::Butaca, C::FechaVenta, C::FechaServicio, C::Servicio, C::HD_Ingresar})
            columna(c).SetTypeHAlign(AlineacionH::Centro);
        for (int fila = 1; fila <= filas; ++fila)
            FormatearFila(fila);
        ContarEmbarcados();
        // This runs last because the column pass opened company and agency, and FormatearFila does
        // not lock them in every state.
        BloquearEmbarcados();
    } else {
        ContarEmbarcados();
    }
    g->SetReDraw(redibujar);
}

// Recomputes both totals from the rows on each call, so nothing has to be adjusted when a row is
// added, removed or edited.
void frmBoletosEmbarcados::ContarEmbarcados()
{
    int embarcados = 0, aCobrar = 0;
    Importe total;
    for (int fila = 1; fila <= grdEmbarcados->MaxRows(); ++fila) {
        if (FilaEmbarcada(fila))
            ++embarcados;
        // What the save sells on board is what the inspector collects.
        if (SeVendeABordo(fila)) {
            ++aCobrar;
            total += Importe::LeerO(Recortado(fila, C::Importe));
        }
    }
    lblCantBoletos->setText(QString::number(embarcados));
    // No sales give "Ninguno" without an amount, one gives "1 boleto, " and three give "3 boletos,
    // ", the last two followed by the total.
    lblACobrarABordo->setText(aCobrar == 0 ? QStringLiteral("Ninguno")
                                           : (aCobrar == 1 ? QStringLiteral("1 boleto, ")
                                                           : QStringLiteral("%1 boletos, ").arg(aCobrar)) +
                                                 total.Mostrado());
}

// The lock is set on a range, so a column lying between company and agency is locked too.
void frmBoletosEmbarcados::BloquearEmbarcados()
{
    for (int fila = 1; fila <= grdEmbarcados->MaxRows(); ++fila)
        if (FilaEmbarcada(fila))
            grdEmbarcados->Celdas(Col(C::Empresa), fila, Col(C::Agencia), fila).SetLock(true);
}

// Shows or hides the issuer column by its width and refits the others to match.
void frmBoletosEmbarcados::MostrarEmisoraExterna(bool mostrar)
{
    vaSpread* g = grdEmbarcados;
    // With the issuer column every column keeps the room its texts need (and the grid
    // scrolls sideways) instead of being cut down to share the pane; without it the
    // columns are back at their designed widths.
    for (int i = 0; i < int(C::Cantidad); ++i) {
        const C c = C(i);
        const int k = Col(c);
        const bool emisora = c == C::EmpresaEmisoraExt;
        // The issuer's base width is its heading plus 1, but at least 15; the other columns use
        // the designed width kept in m_anchoDiseno.
        const double diseno = emisora ? std::max(15.0, g->AnchoTexto(g->GetText(k, 0), g->font()) + 1) : m_anchoDiseno[i];
        // Columns without a designed width, or hidden for the company, are left alone. The issuer
        // is exempt because this method is what widens it or takes it to 0.
        if (diseno <= 0 || (g->ColHidden(k) && !emisora))
            continue;
        // The texts, and a list's arrow beside them.
        const bool lista = g->MaxRows() > 0 && g->Efectivo(k, 1).tipo == TipoCelda::Combo;
        const double textos = g->AnchoDePixeles(g->PixelesDeAncho(g->MaxTextColWidth(k)) + (lista ? 20 : 2));
        // A column designed at 10 whose texts need 14.5 becomes 14.5 with the issuer shown and 10
        // without it. One whose texts need 6 stays at 10.
        g->SetColWidth(k, mostrar ? std::max(diseno, textos) : (emisora ? 0 : diseno));
    }
    // Ticking the box from code would emit its signals as a click does; they are held back until
    // the method ends.
    const QSignalBlocker bloqueo(chkVerTransportista);
    chkVerTransportista->setChecked(mostrar);
}

// The cells are locked whichever colour is chosen, so passing false takes away the yellow but does
// not reopen them.
void frmBoletosEmbarcados::ResaltarEmpresaAgencia(int fila, bool resaltar)
{
    const QColor fondo = resaltar ? frmBoletosEmbarcados_FormatoInterno::kAmarillo : QColor(255, 255, 255);
    for (C c : {C::Empresa, C::Agencia})
        grdEmbarcados->Celda(Col(c), fila).SetBackColor(fondo).SetLock(true);
}

// Turns the list columns of one row into editable, unlocked combos. Locks that FormatearFila
// placed on these cells are lifted by it.
void frmBoletosEmbarcados::ConfigurarCombosFila(int fila)
{
    if (fila < 1 || fila > grdEmbarcados->MaxRows())
        return;
    const std::pair<C, const Lista*> listas[] = {{C::Empresa, &Empresas},   {C::Agencia, &Agencias},
                                                 {C::Origen, &Paradas},     {C::Destino, &Paradas},
                                                 {C::Calidad, &CalidadesButacas}, {C::EmpresaEmisoraExt, &Emisoras}};
    for (const auto& [c, lista] : listas) {
        // The text is read before the cell changes type and written back afterwards, so the row
        // keeps its values through the change.
        const QString texto = Recortado(fila, c);
        CeldaLista(Col(c), fila, *lista, true, false);
        Poner(fila, c, texto);
    }
    for (C c : {C::Butaca, C::FechaVenta, C::FechaServicio})
        grdEmbarcados->Celda(Col(c), fila).SetTypeHAlign(AlineacionH::Centro);
}
