/*
 * Builds fixed pairs of drivers: the left grid offers the drivers of the company chosen in the
 * combo, the right one holds a pair per row, numbered in column 1, with its halves in columns 2 to
 * 4 and 5 to 7. Buttons, Enter and dragging end in the same moves, which act on the active cells
 * and pass a driver from one grid to the other. Loading fills the pairs first and then takes their
 * drivers out of the offer. Saving sends each filled half in a batch and then asks for the pairs
 * to be stored.
 */
#include "frmChoferesParejas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Personal.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmChoferesParejasInterno {

const QColor kImpar(212, 255, 255);
const QColor kPar(255, 255, 212);

} // namespace frmChoferesParejasInterno
} // namespace

frmChoferesParejas::frmChoferesParejas(QWidget* padre)
    : Ventana(padre, QStringLiteral("Choferes parejas"))
{
    cmbEmpresas = Control<CuadroCombo>("cmbEmpresas");
    cmbEmpresas->setToolTip(QStringLiteral("CTRL-S para la selección de empresas"));
    cmbEmpresas->setMinimumContentsLength(20);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    auto* lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("Empresa"));
    grdConductores = Control<vaSpread>("grdConductores");
    grdParejas = Control<vaSpread>("grdParejas");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    lblBusqueda2 = Control<QLabel>("lblBusqueda2");
    cmdInsertar = Control<QPushButton>("cmdInsertar", QStringLiteral("+"));
    cmdInsertar->setToolTip(QStringLiteral("Agregar una pareja"));
    cmdLmpiar = Control<QPushButton>("cmdLmpiar", QStringLiteral("<"));
    cmdLmpiar->setToolTip(QStringLiteral("Quitar el conductor de la pareja"));
    cmbConductor = Control<QPushButton>("cmbConductor", QStringLiteral(">"));
    cmbConductor->setToolTip(QStringLiteral("Poner el conductor en la pareja"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    for (vaSpread* g : {grdConductores, grdParejas}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
    }

    auto* izquierda = new QVBoxLayout;
    auto* empresa = new QHBoxLayout;
    empresa->addWidget(lblEmpresa);
    empresa->addWidget(cmbEmpresas, 1);
    empresa->addWidget(cmdSeleccionarEmpresa);
    izquierda->addLayout(empresa);
    izquierda->addWidget(grdConductores, 1);
    auto* busqueda2 = new QHBoxLayout;
    busqueda2->addWidget(new QLabel(QStringLiteral("Búsqueda:"), this));
    busqueda2->addWidget(lblBusqueda2, 1);
    izquierda->addLayout(busqueda2);
    auto* medio = new QVBoxLayout;
    medio->addStretch();
    for (QPushButton* b : {cmbConductor, cmdLmpiar, cmdInsertar})
        medio->addWidget(b);
    medio->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(grdParejas, 1);
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(new QLabel(QStringLiteral("Búsqueda:"), this));
    busqueda->addWidget(lblBusqueda, 1);
    derecha->addLayout(busqueda);
    auto* centro = new QHBoxLayout;
    centro->addLayout(izquierda, 2);
    centro->addLayout(medio);
    centro->addLayout(derecha, 4);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    // Built on the window itself, so it becomes the window's layout and takes ownership of the
    // layouts nested in it.
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(centro, 1);
    todo->addLayout(botones);
    resize(980, 560);

    // The blocker keeps a text change made by the validation from firing this same handler again.
    connect(cmbEmpresas, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cmbEmpresas);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    });
    connect(cmbEmpresas, qOverload<int>(&QComboBox::activated), this, &frmChoferesParejas::CargarConductores);
    // Leaving the combo without a valid code blanks it and empties the offer, so no drivers stay
    // listed under a company that CodigoCombo no longer names.
    connect(cmbEmpresas, &CuadroCombo::LostFocus, this, [this] {
        const QSignalBlocker bloqueo(cmbEmpresas);
        if (cmbEmpresas->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigo(cmbEmpresas)) {
            cmbEmpresas->setEditText(QString());
            grdConductores->SetMaxRows(0);
        }
    });
    connect(Personal::ComboEmpresa(cmbEmpresas, cmdSeleccionarEmpresa), &ComboBusqueda::Elegido, this, [this] {
        if (cmbEmpresas->currentText().trimmed().isEmpty())
            grdConductores->SetMaxRows(0);
        else
            CargarConductores();
    });

    connect(cmbConductor, &QPushButton::clicked, this, &frmChoferesParejas::PonerConductor);
    connect(cmdLmpiar, &QPushButton::clicked, this, &frmChoferesParejas::VaciarMitad);
    connect(cmdInsertar, &QPushButton::clicked, this, &frmChoferesParejas::AgregarPareja);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmChoferesParejas::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The pairs built are the work; the company chooses the drivers offered.
    NoSonCambios({cmbEmpresas});

    // The key is copied first because the code is then set to zero. Enter (13) does the same as
    // the > button; other keys feed the search.
    connect(grdConductores, &vaSpread::KeyPress, this, [this](int* codigo) {
        const int tecla = *codigo;
        *codigo = 0;
        if (tecla == 13)
            PonerConductor();
        else
            m_busquedaConductores.ProcesarBusqueda(tecla);
    });
    connect(grdParejas, &vaSpread::KeyPress, this, [this](int* codigo) {
        const int tecla = *codigo;
        *codigo = 0;
        if (tecla != 13)
            m_busquedaParejas.ProcesarBusqueda(tecla);
    });
    // Row 0 is the header. The typed text is cleared along with the change of column, since it was
    // meant for the column searched before.
    connect(grdConductores, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busquedaConductores.SetColumnaBusqueda(col);
            m_busquedaConductores.SetTextoBusqueda(QString());
            m_busquedaConductores.SetearColumnaBusqueda();
        }
    });
    connect(grdConductores, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            m_busquedaConductores.OrdenarFilasGrilla(col);
    });
    // No sort is connected to this grid: Compactar numbers the pairs by row position, so another
    // row order would give them other numbers.
    connect(grdParejas, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busquedaParejas.SetColumnaBusqueda(col);
            m_busquedaParejas.SetearColumnaBusqueda();
        }
    });
    // Drag and drop between the two grids, each accepting only the other's drag.
    for (vaSpread* g : {grdConductores, grdParejas}) {
        // The pressed cell is made active before the drag starts because the drop handlers take
        // the source from the active cell. Presses on headers or outside the cells start no drag.
        connect(g, &vaSpread::MouseDown, this, [this, g](int boton, int, int x, int y) {
            int col = -1, fila = -1;
            g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
            if (boton != 1 || fila <= 0 || col <= 0)
                return;
            g->SetActiveCell(col, fila);
            grdConductores->setFocus();
            g->Drag(1);
        });
    }
    // The target cell becomes the active one, and PonerConductor picks the row and half from it;
    // the driver is the active row left by the press in the other grid.
    connect(grdParejas, &vaSpread::DragDrop, this, [this](QWidget* origen, int x, int y) {
        if (origen != grdConductores)
            return;
        int col = -1, fila = -1;
        grdParejas->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
        if (fila <= 0)
            return;
        grdParejas->SetActiveCell(std::max(col, 1), fila);
        PonerConductor();
    });
    // A drop below the last driver still counts, as the cell found here just moves the selection.
    // The half to empty is the active cell of the pairs grid, set when the drag began.
    connect(grdConductores, &vaSpread::DragDrop, this, [this](QWidget* origen, int x, int y) {
        if (origen != grdParejas)
            return;
        int col = -1, fila = -1;
        grdConductores->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
        if (fila > 0 && col > 0)
            grdConductores->SetActiveCell(col, fila);
        m_busquedaConductores.SetColumnaBusqueda(1);
        m_busquedaConductores.SetTextoBusqueda(QString());
        VaciarMitad();
    });
}

// The code is the first three characters of the combo text: "ABC Norte" gives "ABC". The same code
// is written into the Emp cells of a half.
QString frmChoferesParejas::CodigoCombo() const { return cmbEmpresas->currentText().left(3); }

// The order matters: the pairs must be loaded and their gaps filled before they are painted, and
// must be in the grid before CargarConductores removes their drivers from the offer.
bool frmChoferesParejas::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    m_busquedaParejas.SetGrilla(grdParejas);
    m_busquedaParejas.SetLabelBusqueda(lblBusqueda);
    m_busquedaParejas.SetColumnaBusqueda(1);
    m_busquedaConductores.SetGrilla(grdConductores);
    m_busquedaConductores.SetLabelBusqueda(lblBusqueda2);
    m_busquedaConductores.SetColumnaBusqueda(1);
    ClsAplicacion& app = *Aplicacion();
    {
        const QSignalBlocker bloqueo(cmbEmpresas);
        app.CargarControlesMR(
            this,
            Llamada(QStringLiteral("frmChoferesParejas_Design4")).Texto(Empresa).Texto(app.Empresa).Texto(app.Legajo),
            true);
    }
    grdParejas->SetOperationMode(ModoOperacion::Normal);
    if (grdParejas->MaxRows() > 0) {
        LlenarHuecos();
        m_busquedaParejas.SetearColumnaBusqueda();
    }
    FormatearGrillas();
    Pintar(1);
    {
        // Setting the text from code does not emit activated, so the drivers are loaded by the
        // explicit call that follows.
        const QSignalBlocker bloqueo(cmbEmpresas);
        cmbEmpresas->setEditText(Empresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    }
    CargarConductores();
    // Gives an empty grid its first row, so there is a target to drop a driver on.
    if (grdParejas->MaxRows() == 0)
        AgregarPareja();
    return true;
}

// Sets the column layout that the rest of the class addresses by number. CargarConductores calls
// it after each query, so headers, widths and locks do not depend on what the refill leaves.
void frmChoferesParejas::FormatearGrillas()
{
    grdConductores->SetMaxCols(2);
    grdConductores->SetText(1, 0, QStringLiteral("Legajo"));
    grdConductores->SetText(2, 0, QStringLiteral("Coductor"));
    grdConductores->SetColWidth(1, 8.0);
    grdConductores->SetColWidth(2, 17.7);
    grdConductores->Celdas(-1, -1, -1, -1).SetLock(true);
    grdParejas->SetMaxCols(7);
    const char* const encabezados[] = {"Pareja", "Emp", "Legajo", "Conductor", "Emp", "Legajo", "Conductor"};
    const double anchos[] = {5.0, 4.0, 7.0, 18.5, 4.0, 7.0, 18.5};
    for (int c = 1; c <= 7; ++c) {
        grdParejas->SetText(c, 0, QLatin1String(encabezados[c - 1]));
        grdParejas->SetColWidth(c, anchos[c - 1]);
    }
    grdParejas->Celdas(1, -1, 1, -1).SetTypeHAlign(AlineacionH::Centro);
    grdParejas->Celdas(-1, -1, -1, -1).SetLock(true);
}

// The colour follows the row's parity, so a row added at the end needs painting from itself on,
// while a deletion shifts the rows below and needs a repaint from 1.
void frmChoferesParejas::Pintar(int desde)
{
    for (int fila = desde; fila <= grdParejas->MaxRows(); ++fila)
        grdParejas->Celdas(1, fila, 7, fila)
            .SetBackColor(fila % 2 == 1 ? frmChoferesParejasInterno::kImpar : frmChoferesParejasInterno::kPar)
            .SetForeColor(Qt::black);
}

void frmChoferesParejas::CargarConductores()
{
    if (cmbEmpresas->currentText().isEmpty())
        return;
    grdConductores->SetReDraw(false);
    Aplicacion()->CargarSQL2(
        grdConductores, Llamada(QStringLiteral("Personal_Conductores_Parejas_Cb")).Texto(cmbEmpresas->currentText()),
        true, true, false);
    FormatearGrillas();
    // A fresh query brings the paired drivers too, so both halves of each pair are taken out
    // again; otherwise one driver could be placed twice.
    for (int fila = 1; fila <= grdParejas->MaxRows(); ++fila) {
        SacarConductor(grdParejas->GetText(3, fila), grdParejas->GetText(2, fila));
        SacarConductor(grdParejas->GetText(6, fila), grdParejas->GetText(5, fila));
    }
    grdConductores->SetReDraw(true);
    m_busquedaConductores.SetearColumnaBusqueda();
    m_busquedaConductores.SetTextoBusqueda(QString());
    m_busquedaConductores.RealizarBusqueda();
}

// Drivers are taken out and put back under one rule: the half's company
// code against the combo's, without regard to case.
void frmChoferesParejas::SacarConductor(const QString& legajo, const QString& empresa)
{
    // The offer holds a single company and has no company column, so a half of another company
    // must stop here: its file number could match a different person.
    if (empresa.trimmed().compare(CodigoCombo(), Qt::CaseInsensitive) != 0 || legajo.trimmed().isEmpty())
        return;
    for (int fila = 1; fila <= grdConductores->MaxRows(); ++fila)
        if (grdConductores->GetText(1, fila).trimmed() == legajo.trimmed()) {
            // Leaves right after the deletion, since the rows below have moved up and the loop's
            // position no longer fits them.
            grdConductores->DeleteRows(fila, 1);
            return;
        }
}

// A driver of another company is not added to the offer; he shows up again when that company is
// chosen and its list is queried.
void frmChoferesParejas::DevolverConductor(const QString& empresa, const QString& legajo, const QString& nombre)
{
    if (empresa.trimmed().compare(CodigoCombo(), Qt::CaseInsensitive) != 0)
        return;
    const int fila = grdConductores->MaxRows() + 1;
    grdConductores->SetMaxRows(fila);
    grdConductores->SetText(1, fila, legajo.trimmed());
    grdConductores->SetText(2, fila, nombre.trimmed());
    // Sorting by name may move any row, so a row number taken before this call is no longer good
    // after it.
    grdConductores->OrdenarFilas(2, true);
}

// Puts the active driver into the active half. A driver already there goes back to the offer, so
// placing over a filled half is an exchange.
void frmChoferesParejas::PonerConductor()
{
    if (grdConductores->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay Conductores para agregar"));
        return;
    }
    if (grdParejas->MaxRows() == 0)
        AgregarPareja();
    const int fila = std::max(1, grdParejas->ActiveRow());
    // Columns 5 to 7 choose the second half; the rest, the pair number included, choose the first.
    // Column 6 gives base 5, column 1 gives base 2.
    const int base = grdParejas->ActiveCol() >= 5 ? 5 : 2;
    const QString empresaAnterior = grdParejas->GetText(base, fila);
    const QString legajoAnterior = grdParejas->GetText(base + 1, fila);
    const QString nombreAnterior = grdParejas->GetText(base + 2, fila);
    // The driver's data are copied now because returning the previous one sorts this grid. For the
    // same reason SacarConductor later finds him by file number and not by this row.
    const int filaConductor = std::max(1, grdConductores->ActiveRow());
    const QString legajo = grdConductores->GetText(1, filaConductor);
    const QString nombre = grdConductores->GetText(2, filaConductor);
    grdParejas->SetText(base, fila, CodigoCombo());
    grdParejas->SetText(base + 1, fila, legajo);
    grdParejas->SetText(base + 2, fila, nombre);
    if (!legajoAnterior.trimmed().isEmpty())
        DevolverConductor(empresaAnterior, legajoAnterior, nombreAnterior);
    SacarConductor(legajo, CodigoCombo());
    MarcarCambio();
}

void frmChoferesParejas::AgregarPareja()
{
    const int fila = grdParejas->MaxRows() + 1;
    grdParejas->SetMaxRows(fila);
    grdParejas->SetText(1, fila, QString::number(fila));
    // Column 4 lies in the first half, so the next driver placed goes there.
    grdParejas->SetActiveCell(4, fila);
    Pintar(fila);
    MarcarCambio();
}

void frmChoferesParejas::VaciarMitad()
{
    if (grdParejas->MaxRows() == 0 || grdParejas->ActiveCol() == 1)
        return;
    const int fila = std::max(1, grdParejas->ActiveRow());
    // With 7 columns the limit is (7 - 1) / 2 + 1 = 4: columns up to 4 empty the first half, 5 to
    // 7 the second, the same split as in PonerConductor.
    const int base = grdParejas->ActiveCol() <= (grdParejas->MaxCols() - 1) / 2 + 1 ? 2 : 5;
    // The driver is returned before the cells are blanked, as his data are read straight from
    // them.
    if (!grdParejas->GetText(base + 1, fila).trimmed().isEmpty())
        DevolverConductor(grdParejas->GetText(base, fila), grdParejas->GetText(base + 1, fila),
                          grdParejas->GetText(base + 2, fila));
    for (int c = base; c <= base + 2; ++c)
        grdParejas->SetText(c, fila, QString());
    Compactar();
    MarcarCambio();
}

void frmChoferesParejas::LlenarHuecos()
{
    if (grdParejas->MaxRows() < 2)
        return;
    // Makes each pair's number match its row. With 1, 2, 5, row 3 holds 5, so two rows go in
    // before it, numbered 3 and 4, and pair 5 lands on row 5. This needs the pairs in ascending
    // order.
    for (int fila = 1; fila <= grdParejas->MaxRows(); ++fila) {
        const int numero = grdParejas->GetText(1, fila).trimmed().toInt();
        if (numero > fila) {
            grdParejas->InsertRows(fila, numero - fila);
            for (int i = fila; i < numero; ++i)
                grdParejas->SetText(1, i, QString::number(i));
        }
    }
}

// Drops the rows with both halves empty and closes the gap; a pair with one driver stays. Later
// pairs get new numbers: with row 2 of 4 empty, pairs 3 and 4 become 2 and 3 and row 4 is left
// blank.
void frmChoferesParejas::Compactar()
{
    grdParejas->SetReDraw(false);
    const int filas = grdParejas->MaxRows();
    // Goes from the bottom up so that a deletion moves only rows already checked.
    for (int fila = filas; fila >= 1; --fila) {
        if (grdParejas->GetText(3, fila).trimmed().isEmpty() && grdParejas->GetText(6, fila).trimmed().isEmpty()) {
            grdParejas->DeleteRows(fila, 1);
        }
    }
    // Puts the row count back to what it was, so the removed rows return as blank ones at the end.
    grdParejas->SetMaxRows(filas);
    for (int fila = 1; fila <= filas; ++fila)
        grdParejas->SetText(1, fila, QString::number(fila));
    Pintar(1);
    grdParejas->SetReDraw(true);
}

// Saves in two steps: a batch of temporary rows, then one call that stores them. Compacting first
// makes the pair numbers sent run without gaps.
void frmChoferesParejas::Grabar()
{
    Compactar();
    if (grdParejas->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay parejas para grabar"));
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    // The removal goes first so that rows left by an earlier attempt do not mix with these. A full
    // pair and a half-filled one give 1 + 2 + 1 = 4 calls, as empty halves are skipped.
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Personal_Parejas_Baja_Tmp"));
    for (int fila = 1; fila <= grdParejas->MaxRows(); ++fila)
        for (int base : {2, 5})
            if (!grdParejas->GetText(base + 1, fila).trimmed().isEmpty())
                lote << Llamada(QStringLiteral("Personal_Parejas_Alta_Tmp"))
                            .Texto(Empresa)
                            .Texto(grdParejas->GetText(1, fila))
                            .Texto(grdParejas->GetText(base, fila))
                            .Texto(grdParejas->GetText(base + 1, fila))
                            .Texto(app.Usuario);
    app.ConsultarSQL(lote);
    // A batch that failed leaves the stored pairs as they were.
    if (app.RetornoEjecucion() == Db::SQL_ERROR)
        return;
    // This call carries the company but no pairs, so it must follow a batch that went through.
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(
        app, Llamada(QStringLiteral("Personal_Parejas_Alta")).Texto(Empresa), FormaRespuesta {"Error", "Msg"});
    if (respuesta.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta)
        return;
    // Without a favourable answer the window stays open with the pairs as they are, so the save
    // can be tried again.
    if (!respuesta.Informar())
        return;
    // Comes before close, and after a successful save alone, so the changes noted by MarcarCambio
    // are settled when the window goes.
    CambiosGuardados();
    close();
}

ZOLM_VENTANA(frmChoferesParejas)

#include "moc_frmChoferesParejas.cpp"
