/*
 * Lists the legal conditions by company and opens an editor on the chosen row, to change it or
 * only to read it. TipoDeOperacion decides which of the two is allowed and must be set before the
 * form loads, because Form_Load enables the button from it and fills the list. Both commands go
 * through AbrirEditor, and the list is read again only when a change was saved. Columns are
 * located by header after a load, since the formatting needs their positions.
 */
#include "frmBoletosRutinasCondicionesLegales.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "frmBoletosRutinasCondicionesLegalesABM.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmBoletosRutinasCondicionesLegalesInterno {

const QString kSinCondiciones = QStringLiteral("No hay Condiciones Legales disponibles");

// Gives the position of the column with that header, or 0 when the list has none; the callers test
// for 0 before using it.
int Columna(const vaSpread* grilla, const char* nombre)
{
    QString titulo = QLatin1String(nombre);
    return FuncionesVarias::GrillaBuscarColumna(grilla, titulo);
}

} // namespace frmBoletosRutinasCondicionesLegalesInterno
} // namespace

frmBoletosRutinasCondicionesLegales::frmBoletosRutinasCondicionesLegales(QWidget* padre)
    : Ventana(padre, QStringLiteral("Condiciones Legales"))
{
    grCondicionesLegales = Control<vaSpread>("grCondicionesLegales");
    grCondicionesLegales->SetMaxRows(0);
    grCondicionesLegales->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    Lista = new ListaCatalogo(this, {.Grilla = grCondicionesLegales,
                                     .Busqueda = lblBusqueda,
                                     .Comandos = {cmdModificar, cmdConsultar},
                                     .Volver = cmdVolver,
                                     .Clave = {QStringLiteral("Empresa")}});
    Formulario::Poner(this, Lista->Capa());
    resize(900, 480);

    connect(cmdModificar, &QPushButton::clicked, this, &frmBoletosRutinasCondicionesLegales::ModificarCondicion);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmBoletosRutinasCondicionesLegales::ConsultarCondicion);
    // Double-clicking a row does what the user's right allows: it opens the text for reading or
    // for changing. Rows below 1 are not data and are ignored.
    connect(grCondicionesLegales, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila < 1)
            return;
        if (SoloConsulta())
            ConsultarCondicion();
        else
            ModificarCondicion();
    });
    NoSonCambios({this});
}

frmBoletosRutinasCondicionesLegales::~frmBoletosRutinasCondicionesLegales() = default;

bool frmBoletosRutinasCondicionesLegales::SoloConsulta() const
{
    // Only "M", in either case and with blanks around it, gives the right to modify; an empty or
    // any other value leaves the window read-only.
    return TipoDeOperacion.trimmed().compare(QLatin1String("M"), Qt::CaseInsensitive) != 0;
}

bool frmBoletosRutinasCondicionesLegales::Form_Load()
{
    Lista->PrepararBusqueda(1);
    // Without the right to modify, the texts are only read.
    cmdModificar->setEnabled(!SoloConsulta());
    CargarGrilla();
    return true;
}

void frmBoletosRutinasCondicionesLegales::CargarGrilla()
{
    ClsAplicacion& app = *Aplicacion();
    // The override cursor is a stack in Qt, so this call needs its restoreOverrideCursor below; a
    // return added between them would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Drawing is held until the list is filled and formatted, and must be switched on again at the
    // end, also when no rows came.
    grCondicionesLegales->SetReDraw(false);
    const Llamada lista = Llamada(QStringLiteral("Boletos_Rutinas_CondicionesLegales_Grilla")).Texto(app.Empresa).Texto(app.Legajo);
    app.CargarSQLMR(grCondicionesLegales, false, true, lista, true);
    QApplication::restoreOverrideCursor();
    clsGrilla& buscador = Lista->Buscador();
    // A search left from the previous contents is cleared before the columns are measured and
    // formatted.
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    buscador.SetearColumnaBusqueda();
    // With no rows the positions found by an earlier load are kept and nothing is formatted.
    if (grCondicionesLegales->MaxRows() > 0) {
        UbicarColumnas();
        FormatearGrilla();
    }
    grCondicionesLegales->SetReDraw(true);
}

void frmBoletosRutinasCondicionesLegales::UbicarColumnas()
{
    namespace I = frmBoletosRutinasCondicionesLegalesInterno;
    // Positions are looked up by header on each load that brings rows, so the formatting does not
    // depend on the order in which the server sends the columns.
    m_colEmpresa = I::Columna(grCondicionesLegales, "Empresa");
    m_colTexto = I::Columna(grCondicionesLegales, "Texto");
    m_colAltaUsuario = I::Columna(grCondicionesLegales, "AltaUsuario");
    m_colAltaFecha = I::Columna(grCondicionesLegales, "AltaFecha");
    m_colModifUsuario = I::Columna(grCondicionesLegales, "ModifUsuario");
    m_colModifFecha = I::Columna(grCondicionesLegales, "ModifFecha");
}

void frmBoletosRutinasCondicionesLegales::FormatearGrilla()
{
    const std::pair<int, double> anchos[] = {{m_colEmpresa, 18},     {m_colTexto, 35},      {m_colAltaUsuario, 10},
                                             {m_colAltaFecha, 12},   {m_colModifUsuario, 10}, {m_colModifFecha, 12}};
    // The widths are minimums: a 12-wide column whose longest text needs 16 gets 16. The legal
    // text is the exception and stays at 35, or it would push the other columns out of view.
    // Columns not found are skipped.
    for (const auto& [col, ancho] : anchos)
        if (col > 0)
            grCondicionesLegales->SetColWidth(col, col == m_colTexto ? ancho : std::max(ancho, grCondicionesLegales->MaxTextColWidth(col)));
    // One block is centred from the creating user to the modification date, so every column lying
    // between them is centred too. The test skips the block when the first is missing or the last
    // comes before it.
    if (m_colAltaUsuario > 0 && m_colModifFecha >= m_colAltaUsuario)
        grCondicionesLegales->Celdas(m_colAltaUsuario, -1, m_colModifFecha, -1).SetTypeHAlign(AlineacionH::Centro);
}

// True only when the editor was closed without cancelling; no chosen row gives a message and
// false.
bool frmBoletosRutinasCondicionesLegales::AbrirEditor(bool consultar)
{
    namespace I = frmBoletosRutinasCondicionesLegalesInterno;
    if (Lista->FilaElegida() < 1) {
        FuncionesVarias::MostrarMensaje(I::kSinCondiciones);
        return false;
    }
    const QString empresa = Lista->DatoActivo(QStringLiteral("Empresa")).trimmed();
    const QString creador = Lista->DatoActivo(QStringLiteral("AltaUsuario")).trimmed();
    auto editor = std::make_unique<frmBoletosRutinasCondicionesLegalesABM>(this);
    // Reading wins over the rest. Otherwise a row with no creating user has no text recorded yet
    // and opens as an addition, while a row with one opens as a change.
    editor->TipoOperacion = consultar        ? frmBoletosRutinasCondicionesLegalesABM::Consultar
                            : creador.isEmpty() ? frmBoletosRutinasCondicionesLegalesABM::Agregar
                                                : frmBoletosRutinasCondicionesLegalesABM::Modificar;
    editor->Empresa = empresa;
    Plataforma::MostrarModal(editor.get());
    // The result is taken before the editor is unloaded, and the editor object itself lives until
    // the method ends.
    const bool grabo = !editor->Cancelo();
    editor->Descargar();
    return grabo;
}

void frmBoletosRutinasCondicionesLegales::ModificarCondicion()
{
    // The right is tested here as well, so the command does not rest on the button being disabled.
    if (SoloConsulta())
        return;
    // After a cancel the list has not changed, so the reload and its trip to the server are
    // spared.
    if (AbrirEditor(false))
        Lista->Recargar([this] { CargarGrilla(); });
}

// The result is dropped because reading changes nothing, so the list is not loaded again.
void frmBoletosRutinasCondicionesLegales::ConsultarCondicion() { AbrirEditor(true); }

ZOLM_VENTANA(frmBoletosRutinasCondicionesLegales)

#include "moc_frmBoletosRutinasCondicionesLegales.cpp"
