/*
 * Edits, for one company, the order of the boarding list's columns and which of them are visible.
 * Empresa must be set before the window loads, because Form_Load asks the server for that
 * company's settings and falls back on a built-in set when none come. A row's position is the
 * column's order: dragging moves rows, and EscribirOrden then rewrites the numbers that the save
 * sends as text. Accepting validates the grid first and saves it in one batch, and the window
 * closes only after the server takes it.
 */
#include "frmBoletosEmbarcadosParametros.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

// The list order is the default column order, and each entry starts visible, so the defaults pass
// ValidarParametros as they stand. The flag only sets the third value: fila("LB", false) gives
// "LB", "1", "0", while fila("Abono", true) gives "Abono", "1", "1".
QList<frmBoletosEmbarcadosParametros::ColumnaParametro> frmBoletosEmbarcadosParametros::ColumnasPorDefecto()
{
    const auto fila = [](const char* columna, bool opcional) {
        return ColumnaParametro{QString::fromLatin1(columna), QStringLiteral("1"),
                                opcional ? QStringLiteral("1") : QStringLiteral("0")};
    };
    return {fila("LB", false),        fila("BE", false),          fila("Abono", true),   fila("Cup", true),
            fila("Empresa", true),    fila("Agencia", true),      fila("Origen", false), fila("Destino", false),
            fila("But", true),        fila("Calidad", true),      fila("Importe", false), fila("FechaVenta", true),
            fila("FechaServicio", true), fila("Servicio", true)};
}

frmBoletosEmbarcadosParametros::frmBoletosEmbarcadosParametros(QWidget* padre)
    : Ventana(padre, QStringLiteral("Embarcados Parametros"))
{
    grdColumnas = Control<vaSpread>("grdColumnas");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdRestaurar = Control<QPushButton>("cmdRestaurar", QStringLiteral("&Restaurar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblAltaUsuario = Control<QLabel>("lblAltaUsuario");
    lblAltaFecha = Control<QLabel>("lblAltaFecha");
    auto* fraModificacion = Control<QGroupBox>("fraModificacion", QStringLiteral("Ultima modificación"));
    QFont negrita = lblEmpresa->font();
    negrita.setBold(true);
    // The sample date and time fixes a minimum width, so the labels already have room before
    // CargarParametros fills them.
    for (QLabel* l : {lblEmpresa, lblAltaUsuario, lblAltaFecha}) {
        l->setFont(negrita);
        l->setMinimumWidth(QFontMetrics(negrita).horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 8);
    }

    vaSpread* g = grdColumnas;
    g->SetMaxCols(4);
    g->SetMaxRows(0);
    const std::pair<const char*, double> columnas[] = {{"Orden", 6}, {"Columna", 18}, {"Visible", 7}, {"Opcional", 8}};
    for (int c = 0; c < 4; ++c) {
        g->SetText(c + 1, 0, QString::fromLatin1(columnas[c].first));
        g->SetColWidth(c + 1, columnas[c].second);
    }
    // Row -1 stands for the whole column. The grid has no rows yet, so the formats are set on
    // columns for the rows AgregarFila appends later.
    g->Celdas(ColOrden, -1, ColOrden, -1).SetLock(true).SetTypeHAlign(AlineacionH::Centro);
    g->Celdas(ColColumna, -1, ColColumna, -1).SetLock(true);
    g->Celdas(ColVisible, -1, ColVisible, -1)
        .SetCellType(TipoCelda::Casilla)
        .SetTypeCheckText(QString())
        .SetTypeCheckCenter(true)
        .SetLock(false);
    g->Celdas(ColOpcional, -1, ColOpcional, -1).SetTypeHAlign(AlineacionH::Centro);
    g->SetSelectBlockOptions(0);
    g->setToolTip(QStringLiteral("Arrastre una columna sobre otra fila para cambiar su orden"));

    namespace F = Formulario;
    F::Poner(fraModificacion, F::Fila({"Usuario:", lblAltaUsuario, F::Espacio(12), "Fecha:", lblAltaFecha,
                                       F::Estirar()}));
    F::Poner(this, F::Columna({
                       F::Fila({"Empresa", lblEmpresa, F::Estirar()}),
                       F::Control(g).Estira(1),
                       fraModificacion,
                       F::Botones({cmdRestaurar}, {cmdAceptar, cmdCancelar}),
                   }));
    resize(g->PixelesDeAncho(48), 520);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmBoletosEmbarcadosParametros::cmdAceptar_Click);
    // The change is marked here and not inside RestaurarColumnas, because CargarParametros also
    // calls that method, and filling in defaults while loading is not an edit by the user.
    connect(cmdRestaurar, &QPushButton::clicked, this, [this] {
        RestaurarColumnas();
        MarcarCambio();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The columns' settings and order, ticked or dragged.
    VigilarCambios({g});
    connect(g, &vaSpread::MouseDown, this,
            [this](int boton, int, int x, int y) { grdColumnas_MouseDown(boton, x, y); });
    connect(g, &vaSpread::DragDrop, this, &frmBoletosEmbarcadosParametros::grdColumnas_DragDrop);
}

bool frmBoletosEmbarcadosParametros::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    CargarParametros();
    return true;
}

// Leaves the order cell blank: whoever adds rows calls EscribirOrden once they are all in.
void frmBoletosEmbarcadosParametros::AgregarFila(const ColumnaParametro& columna)
{
    vaSpread* g = grdColumnas;
    const int fila = g->MaxRows() + 1;
    g->SetMaxRows(fila);
    g->SetText(ColColumna, fila, columna.Columna);
    g->SetText(ColVisible, fila, columna.Visible);
    g->SetText(ColOpcional, fila, columna.Opcional);
}

void frmBoletosEmbarcadosParametros::EscribirOrden()
{
    for (int fila = 1; fila <= grdColumnas->MaxRows(); ++fila)
        grdColumnas->SetText(ColOrden, fila, QString::number(fila));
}

// The answer has two result sets, read in order: first who changed the settings and when, then one
// row per column. An empty first set means the company has no settings, and an empty second one
// has no columns to show; both cases load the defaults.
void frmBoletosEmbarcadosParametros::CargarParametros()
{
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdColumnas;
    lblEmpresa->setText(Empresa);
    CursorEspera espera;
    Llamada diseno(QStringLiteral("frmEmbarcadosParametros_Design"));
    diseno.Texto(Empresa);
    app.ConsultarSQLMR(false, diseno, false);
    if (app.cantidad() < 1) {
        RestaurarColumnas();
        return;
    }
    app.MoveFirst();
    lblAltaFecha->setText(app.Campo(QStringLiteral("AltaFecha")).trimmed());
    lblAltaUsuario->setText(app.Campo(QStringLiteral("AltaUsuario")).trimmed());
    if (!app.HayMasResultados())
        return;
    app.ConsultarSQLMR(true, Sentencia::Pendiente(), false);
    // Cleared before filling, since AgregarFila appends after whatever rows are there.
    g->SetMaxRows(0);
    app.MoveFirst();
    for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext())
        AgregarFila({app.Campo(QStringLiteral("Columna")).trimmed(), app.Campo(QStringLiteral("Visible")).trimmed(),
                     app.Campo(QStringLiteral("Opcional")).trimmed()});
    g->Celdas(ColOpcional, -1, ColOpcional, -1).SetLock(true);
    if (g->MaxRows() == 0)
        RestaurarColumnas();
    EscribirOrden();
}

void frmBoletosEmbarcadosParametros::RestaurarColumnas()
{
    grdColumnas->SetMaxRows(0);
    for (const ColumnaParametro& columna : ColumnasPorDefecto())
        AgregarFila(columna);
    EscribirOrden();
}

void frmBoletosEmbarcadosParametros::grdColumnas_MouseDown(int boton, int x, int y)
{
    if (boton != 1)
        return;
    // A drag starts only on the column's name, which leaves clicks on the check boxes to tick
    // them. Row 0 is the header and cannot be dragged.
    int col = -1, fila = -1;
    if (!grdColumnas->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)) || col != ColColumna || fila < 1 ||
        fila > grdColumnas->MaxRows())
        return;
    // Stored before the drag begins, because the drop carries only a position and MoverFila needs
    // the row it came from.
    FilaArrastrada = fila;
    grdColumnas->Drag(1);
}

void frmBoletosEmbarcadosParametros::grdColumnas_DragDrop(QWidget* origen, int x, int y)
{
    if (origen != grdColumnas)
        return;
    // If the point hits no cell, fila can stay at -1; MoverFila checks the range, so the result of
    // the lookup is not tested here.
    int col = -1, fila = -1;
    grdColumnas->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
    MoverFila(fila);
}

// Moves the dragged row by inserting a blank one at the target, copying the cells and deleting the
// source. Dragging 5 onto 2 inserts at 2, pushes the source to 6, copies 6 into 2 and deletes 6.
// Dragging 2 onto 5 copies 2 into the new 5 and deletes 2, so the row ends at 4, just above the
// one it was dropped on.
void frmBoletosEmbarcadosParametros::MoverFila(int destino)
{
    vaSpread* g = grdColumnas;
    if (destino > 0 && destino <= g->MaxRows() && FilaArrastrada >= 1 && FilaArrastrada <= g->MaxRows() &&
        destino != FilaArrastrada) {
        g->InsertRows(destino, 1);
        // An insertion above the source shifts it down by one; without this step the wrong row
        // would be copied and deleted.
        if (destino < FilaArrastrada)
            ++FilaArrastrada;
        for (int c = 1; c <= g->MaxCols(); ++c)
            g->SetText(c, destino, g->GetText(c, FilaArrastrada));
        g->DeleteRows(FilaArrastrada, 1);
        // Zero means no row is being dragged, so another drop without a new drag moves nothing.
        FilaArrastrada = 0;
        MarcarCambio();
    }
    EscribirOrden();
}

bool frmBoletosEmbarcadosParametros::ValidarParametros() const
{
    const vaSpread* g = grdColumnas;
    if (g->MaxRows() < 1)
        return false;
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        // A row passes if it is visible or optional. Unticking "Abono" (optional "1") is accepted,
        // while unticking "LB" (optional "0") stops at that row with the message.
        if (g->GetText(ColVisible, fila).trimmed() != u"1" && g->GetText(ColOpcional, fila).trimmed() != u"1") {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Las columnas que no son opcionales deben ser visibles"));
            return false;
        }
    }
    return true;
}

// The batch opens with the clearing call, adds one call per row and ends with the call that
// carries the company and the user. The 14 default columns make 16 calls.
void frmBoletosEmbarcadosParametros::GrabarParametros()
{
    ClsAplicacion& app = *Aplicacion();
    const vaSpread* g = grdColumnas;
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Embarcados_Parametros_Columnas_Tmp_Limpiar"));
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        lote << Llamada(QStringLiteral("Embarcados_Parametros_Columnas_Tmp_Alta"))
                    .Texto(g->GetText(ColColumna, fila).trimmed())
                    .Texto(g->GetText(ColOrden, fila).trimmed())
                    .Texto(g->GetText(ColVisible, fila).trimmed())
                    .Texto(g->GetText(ColOpcional, fila).trimmed());
    lote << Llamada(QStringLiteral("Embarcados_Parametros_Alta")).Texto(Empresa).Texto(app.Usuario);
    // Declared outside the block so that the wait cursor ends with it, before any message box
    // opens.
    bool hayRespuesta = false;
    {
        CursorEspera espera;
        hayRespuesta = app.ConsultarSQL(lote) && app.cantidad() > 0;
    }
    if (!hayRespuesta)
        return;
    app.MoveFirst();
    // A first field above zero is a refusal and the second holds its text; the window then stays
    // open with the edits in place. "0" or an empty field, which toInt reads as 0, counts as
    // saved.
    if (app.Campo(1).trimmed().toInt() > 0) {
        FuncionesVarias::MostrarMensaje(app.Campo(2));
        return;
    }
    FuncionesVarias::MostrarMensaje(QStringLiteral("Modificación exitosa"));
    // Comes before close(), so the edits no longer count as unsaved when the window shuts.
    CambiosGuardados();
    close();
}

void frmBoletosEmbarcadosParametros::cmdAceptar_Click()
{
    if (ValidarParametros())
        GrabarParametros();
}

ZOLM_VENTANA(frmBoletosEmbarcadosParametros)

#include "moc_frmBoletosEmbarcadosParametros.cpp"
