/*
 * Shows the agency groups of a company next to all its agencies and marks the agencies that belong
 * to the current group. Form_Load fills the agency grid once and then the group grid; moving to
 * another group row only changes marks and colours in the agency grid. Adding and modifying go
 * through a modal editor that reports back in Exito, and a true value makes the groups load again.
 * Queries share the one application object and its current record, so a result has to be read to
 * its end before another query starts.
 */
#include "frmAgenciasGrupos.h"

#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmAgenciasGruposABM.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmAgenciasGrupos::frmAgenciasGrupos(QWidget* padre) : Ventana(padre, QStringLiteral("Grupos de Agencias"))
{
    grdAgenciasGrupos = Control<vaSpread>("grdAgenciasGrupos");
    grdAgencias = Control<vaSpread>("grdAgencias");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    auto* lblTituloBusqueda = Control<QLabel>("lblTituloBusqueda", QStringLiteral("Búsq&ueda:"));
    // The label's mnemonic, Alt+U, moves the focus to the agency grid, since the label that shows
    // the search text takes no input.
    lblTituloBusqueda->setBuddy(grdAgencias);
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Fila({F::Control(grdAgenciasGrupos).Estira(2),
                                F::Columna({F::Control(grdAgencias).Estira(1),
                                            F::Fila({lblTituloBusqueda, F::Control(lblBusqueda).Estira(1)})})
                                    .Estira(3)})
                           .Estira(1),
                       F::Botones({cmdAgregar, cmdModificar}, {cmdVolver}),
                   }));
    resize(1000, 560);
    connect(cmdAgregar, &QPushButton::clicked, this, &frmAgenciasGrupos::Agregar);
    connect(cmdModificar, &QPushButton::clicked, this, &frmAgenciasGrupos::Modificar);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // Members are queried only when the row really changes. Going from row 3 to row 4 loads the
    // group of row 4, while moving between columns of row 3 does nothing; a new row of 0 or less
    // is no data row and is ignored.
    connect(grdAgenciasGrupos, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            MostrarMiembros(CodigoDeFila(nuevaFila));
    });
    m_busqueda.Enlazar(grdAgencias);
    // The marks here are set by code to display membership, so nothing in this window counts as an
    // unsaved edit.
    NoSonCambios({this});
}

// The agencies must be loaded before CargarGrupos, which marks members on the agency rows. In the
// reverse order MostrarMiembros would find an empty grid and return without marking.
bool frmAgenciasGrupos::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    m_busqueda.SetGrilla(grdAgencias);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    // Column 1 holds the membership mark, so the search works on column 2.
    m_busqueda.SetColumnaBusqueda(2);
    vaSpread* g = grdAgencias;
    Aplicacion()->CargarSQL2(g, Llamada(QStringLiteral("Agencias_Grupos_Agencias_Grilla2")).Texto(Empresa), false, true, true);
    g->SetOperationMode(ModoOperacion::SoloLectura);
    g->SetSelectBlockOptions(0);
    if (const int provincia = ComunPrecios::Columna(g, "Provincia"); provincia > 0)
        g->SetColWidth(provincia, g->ColWidth(provincia) * 1.05);
    CargarGrupos();
    return true;
}

// A missing value becomes an empty string, which MostrarMiembros takes as "no group" and answers
// by clearing the marks.
QString frmAgenciasGrupos::CodigoDeFila(int fila) const
{
    return FuncionesVarias::GrillaDatoLeer(grdAgenciasGrupos, QStringLiteral("Codigo"), fila).value_or(QString()).trimmed();
}

// Used on opening and again as the reload step of Editar. It ends up showing the members of row 1,
// so a caller that restores another row must call MostrarMiembros itself.
void frmAgenciasGrupos::CargarGrupos()
{
    lblBusqueda->clear();
    vaSpread* g = grdAgenciasGrupos;
    Aplicacion()->CargarSQL2(g, Llamada(QStringLiteral("Agencias_Grupos_Grilla")).Texto(Empresa), false, true, true);
    if (g->MaxRows() > 0) {
        // The column is as wide as its longest text but never under 30: a widest text of 22 gives
        // 30, one of 41 gives 41.
        if (const int descripcion = ComunPrecios::Columna(g, "Descripcion"); descripcion > 0)
            g->SetColWidth(descripcion, std::max(30.0, g->MaxTextColWidth(descripcion)));
        if (const int color = ComunPrecios::Columna(g, "COLOR"); color > 0)
            for (int fila = 1; fila <= g->MaxRows(); ++fila) {
                const QColor c = ComunPrecios::ColorDeNumero(g->GetText(color, fila));
                // Text and background get the same colour, which hides the number and leaves a
                // plain swatch.
                g->Celda(color, fila).SetBackColor(c).SetForeColor(c);
            }
        g->SetOperationMode(ModoOperacion::Fila);
        g->SetSelectBlockOptions(0);
        MostrarMiembros(CodigoDeFila(1));
    } else {
        MostrarMiembros(QString());
    }
    m_busqueda.SetearColumnaBusqueda();
}

// Clears each mark and background first and only then marks the group's members, so nothing
// remains from the previous group. An empty code, a failed query or a grid without a "Codigo"
// column therefore leaves all agencies unmarked.
void frmAgenciasGrupos::MostrarMiembros(const QString& grupo)
{
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdAgencias;
    const int filas = g->MaxRows();
    if (filas < 1)
        return;
    g->Celdas(1, 1, g->MaxCols(), filas).SetBackColor(Qt::white);
    for (int fila = 1; fila <= filas; ++fila)
        g->SetText(1, fila, QStringLiteral("0"));
    if (grupo.isEmpty())
        return;
    const int codigo = ComunPrecios::Columna(g, "Codigo");
    if (codigo < 1 || !app.ConsultarSQL(Llamada(QStringLiteral("Agencias_Grupos_Items_Grilla")).Texto(Empresa).Texto(grupo)))
        return;
    // The shared record advances once per pass, whether or not its agency is in the grid; a member
    // that isn't there is skipped. Both codes are trimmed, so "12 " matches "12", and the search
    // stops at the first matching row.
    for (int n = 1; n <= app.cantidad(); ++n) {
        const QString miembro = app.Campo(QStringLiteral("Codigo")).trimmed();
        for (int fila = 1; fila <= filas; ++fila)
            if (g->GetText(codigo, fila).trimmed() == miembro) {
                g->SetText(1, fila, QStringLiteral("1"));
                g->Celdas(1, fila, g->MaxCols(), fila).SetBackColor(ComunPrecios::ColorMiembroGrupo());
                break;
            }
        app.MoveNext();
    }
}

// Here tipoOperacion 0 adds, with an empty group code, and 1 modifies the given group.
void frmAgenciasGrupos::Editar(int tipoOperacion, const QString& grupo)
{
    frmAgenciasGruposABM editor(this);
    editor.Empresa = Empresa;
    editor.TipoOperacion = tipoOperacion;
    editor.CodigoGrupo = grupo;
    // Reset before each opening: the editor may close without writing Exito, and a true left from
    // an earlier edit would cause a needless reload.
    Exito = false;
    Plataforma::MostrarModal(&editor);
    if (Exito) {
        // Read again, the same group chosen and its members shown.
        FuncionesVarias::GrillaRecargar(grdAgenciasGrupos, {QStringLiteral("Codigo")}, [this] { CargarGrupos(); });
        // CargarGrupos has just marked the members of row 1. If the reload brought back row 4, for
        // instance, the marks must be redone for that row.
        const int fila = grdAgenciasGrupos->ActiveRow();
        MostrarMiembros(fila > 0 ? CodigoDeFila(fila) : QString());
    }
}

void frmAgenciasGrupos::Agregar() { Editar(0, QString()); }

void frmAgenciasGrupos::Modificar()
{
    if (!grdAgenciasGrupos->HayFilaElegida()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un código de grupo válido"));
        return;
    }
    Editar(1, CodigoDeFila(grdAgenciasGrupos->ActiveRow()));
}

ZOLM_VENTANA(frmAgenciasGrupos)

#include "moc_frmAgenciasGrupos.cpp"
