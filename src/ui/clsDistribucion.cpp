/*
 * Loads the cells of a seat map from a result set, draws them into the grids of its decks and
 * colours seats by sale state. Both loaders end in Cargar, which fills the cell container and the
 * deck counters; Dibujar paints from that container, so a load has to come first. Marcar fetches
 * the sale states, clears and redraws the grids, then finds the seats by the text now in them, not
 * by key. The object also remembers whether it filled the seat-state table, and its destructor
 * clears it if so.
 */
#include "clsDistribucion.h"

#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPoint>
#include <iterator>
#include <optional>

#include "ColorWindows.h"
#include "app/ClsAplicacion.h"
#include "app/ColumnaDeNombre.h"
#include "app/Llamada.h"
#include "platform/Formatos.h"
#include "platform/vaSpread.h"
#include "ui/NEEDED1.h"

namespace {
namespace clsDistribucionInterno {

const QColor kFondoButaca(224, 224, 224);
const QColor kFondoLimpio(192, 192, 192);

// Qt keeps override cursors on a stack, so each push needs its own pop; the destructor gives it on
// every way out of the scope, early returns included.
struct CursorEspera {
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};

// Every cell of a grid that carries a seat number, by its trimmed text.
void IndexarTextos(vaSpread* grilla, QHash<QString, QList<QPoint>>& indice)
{
    // A missing grid leaves its index empty, which lets Marcar loop over both decks without
    // testing the grid pointers.
    if (!grilla)
        return;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 1; col <= grilla->MaxCols(); ++col) {
            const QString texto = grilla->GetText(col, fila).trimmed();
            if (!texto.isEmpty())
                indice[texto].append(QPoint(col, fila));
        }
}

} // namespace clsDistribucionInterno
} // namespace

clsDistribucion::clsDistribucion() = default;

// ClaseAplicacion is a plain pointer used here, so the application object has to outlive this one
// while the table is marked as created.
clsDistribucion::~clsDistribucion() { BorrarTablaTemporal(); }

::Butacas& clsDistribucion::Butacas()
{
    if (!m_butacas)
        m_butacas = std::make_unique<::Butacas>();
    return *m_butacas;
}

// Goes through the other accessor, so even a const call may create the container.
const ::Butacas& clsDistribucion::Butacas() const { return const_cast<clsDistribucion*>(this)->Butacas(); }

QString clsDistribucion::ClaveCelda(const QString& piso, qint32 fila, qint32 columna)
{
    // Row 1, column 12 of deck A gives "A|1|12" and row 11, column 2 gives "A|11|2"; without the
    // bars both would read "A112". No seat number holds a bar, so the two kinds of key cannot
    // collide.
    return piso.trimmed() + QLatin1Char('|') + QString::number(fila) + QLatin1Char('|') + QString::number(columna);
}

void clsDistribucion::CargarButacasMR() { Cargar(true); }

void clsDistribucion::CargarButacas()
{
    // A failed query adds no cells; the total is still recomputed from the counters as they stand.
    if (NEEDED1::Aplicacion->ConsultarSQL(Llamada(QStringLiteral("Distribuciones_Butacas_Grilla2")).Texto(Empresa).Texto(Codigo)))
        Cargar(false);
    Asientos = AsientosPiso1 + AsientosPiso2;
}

void clsDistribucion::Cargar(bool conClaves)
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    const int filas = app->cantidad();
    // The set read in place, its columns found once by name.
    const MatrizTexto datos = app->VectorDatos();
    const QStringList nombres = app->VectorNombres();
    const char* const campos[] = {"Fila", "Columna", "Piso", "Texto", "Color", "ColorCalidad", "Calidad"};
    enum { kFila, kColumna, kPiso, kTexto, kColor, kColorCalidad, kCalidad };
    int columnas[std::size(campos)];
    for (size_t k = 0; k < std::size(campos); ++k)
        columnas[k] = ColumnaDeNombre(nombres, QLatin1String(campos[k]));
    QString faltante;
    app->MoveFirst();
    // The cursor moves in step with i because Campo reads the current row while datos is addressed
    // by i; a continue still runs both steps.
    for (int i = 1; i <= filas; ++i, app->MoveNext()) {
        // A missing column is read by its name, which tells it, row by row.
        const auto campo = [&](int k) -> QStringView {
            if (columnas[k] > 0)
                return datos.Vista(columnas[k], i);
            // The view returned points into faltante, which the next missing column overwrites, so
            // each value is converted before another is asked for.
            faltante = app->Campo(QLatin1String(campos[k]));
            return faltante;
        };
        const std::optional<int> leidaFila = Formatos::LeerEntero(campo(kFila));
        const std::optional<int> leidaColumna = Formatos::LeerEntero(campo(kColumna));
        if (!leidaFila || !leidaColumna || *leidaFila < 1 || *leidaColumna < 1)
            continue;   // no cell of the grid: never drawn over the headers
        const qint32 fila = *leidaFila, columna = *leidaColumna;
        // The deck once, so counting, drawing and recolouring agree.
        const QString piso = campo(kPiso).trimmed().toString().toUpper();
        const QString texto = campo(kTexto).trimmed().toString();
        const QString color = campo(kColor).trimmed().toString();
        const qint32 colorCalidad = Formatos::LeerEntero(campo(kColorCalidad)).value_or(0);
        const bool esButaca = clsButaca::EsNumeroDeButaca(texto);
        // With keys every cell takes the class colour; without them only seats do, and other cells
        // keep 0.
        qint32 colorLetra = conClaves ? colorCalidad : 0;
        QString calidad;
        if (esButaca) {
            colorLetra = colorCalidad;
            calidad = campo(kCalidad).toString();
            (piso == QLatin1String("A") ? AsientosPiso1 : AsientosPiso2) += 1;
        }
        QString clave;
        if (conClaves) {
            clave = esButaca ? texto : ClaveCelda(piso, fila, columna);
            // A second seat 12 is still counted and stored, only without a key, so a lookup of
            // "12" reaches the first.
            if (Butacas().Existe(clave))
                clave.clear();   // a repeated seat number: the first cell keeps the key
        }
        Butacas().Add2(piso, fila, columna, color, texto, colorLetra, calidad, 0, clave);
    }
    Asientos = AsientosPiso1 + AsientosPiso2;
}

vaSpread* clsDistribucion::GrillaDe(const clsButaca& butaca) const
{
    // The match is exact: Cargar has already trimmed and upper-cased the deck, so " a " arrives as
    // "A". The result is null when that deck's grid was never set or has been destroyed.
    return butaca.Piso == QLatin1String("A") ? GrillaPisoSuperior.data() : GrillaPisoInferior.data();
}

void clsDistribucion::Dibujar(bool Redibujar, bool bColor)
{
    if (!m_butacas || m_butacas->Count() == 0)
        return;
    vaSpread* superior = GrillaPisoSuperior;
    vaSpread* inferior = GrillaPisoInferior;
    // Read before repainting is switched off below; read later, it would always say off.
    const bool inferiorRedibujaba = inferior && inferior->ReDraw();
    if (superior)
        superior->SetReDraw(false);
    if (inferior)
        inferior->SetReDraw(false);
    m_butacas->ParaCada([&](const clsButaca& b) {
        vaSpread* g = GrillaDe(b);
        if (!g)
            return;
        // The grid only grows: a cell at row 12 takes a 10-row grid to 12, and a larger grid keeps
        // its size.
        if (g->MaxRows() < b.Fila)
            g->SetMaxRows(b.Fila);
        if (g->MaxCols() < b.Columna)
            g->SetMaxCols(b.Columna);
        RangoSpread celda = g->Celda(b.Columna, b.Fila);
        // A label that is neither a seat nor a placed item also takes this branch and is drawn
        // like a seat.
        if (!b.EsElemento())
            celda.SetBackColor(clsDistribucionInterno::kFondoButaca).SetForeColor(ColorDeWindows(b.ColorLetra));
        else if (bColor)
            celda.SetBackColor(QColor(255, 0, 0)).SetForeColor(QColor(255, 255, 255));
        else
            celda.SetBackColor(clsDistribucionInterno::kFondoLimpio).SetForeColor(QColor(0, 0, 0));
        celda.SetText(b.Texto);
    });
    if (Redibujar) {
        if (superior)
            superior->SetReDraw(true);
        if (inferior)
            inferior->SetReDraw(true);
    } else if (inferior && inferior != superior) {
        // With one grid serving both decks this is skipped, so the lower deck's saved state does
        // not override the upper grid's.
        inferior->SetReDraw(inferiorRedibujaba);
    }
}

bool clsDistribucion::CambiarColorButaca(const QString& Butaca, qint32 Color)
{
    const clsButaca* butaca = Butacas().Item(Butaca);
    if (!butaca)
        return false;
    // The result tells whether the key is known, not whether something was painted: a seat whose
    // deck has no grid still gives true.
    if (vaSpread* g = GrillaDe(*butaca))
        g->Celda(butaca->Columna, butaca->Fila).SetBackColor(ColorDeWindows(Color));
    return true;
}

void clsDistribucion::LimpiarGrillas()
{
    for (vaSpread* g : {GrillaPisoInferior.data(), GrillaPisoSuperior.data()}) {
        if (!g)
            continue;
        // Each row becomes 9.8 * 2.1 = 20.58 points high.
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            g->SetRowHeight(fila, clsDistribucion::AltoFilaEnPuntos(clsDistribucion::kAltoFila));
        for (int col = 1; col <= g->MaxCols(); ++col)
            g->SetColWidth(col, clsDistribucion::kAnchoColumna);
        // A grid without rows or columns has no range from 1,1 to address.
        if (g->MaxRows() > 0 && g->MaxCols() > 0)
            g->Celdas(1, 1, g->MaxCols(), g->MaxRows())
                .SetBackColor(clsDistribucionInterno::kFondoLimpio)
                .SetForeColor(QColor(0, 0, 0))
                .SetFontBold(true)
                .Clear();
    }
}

bool clsDistribucion::CrearTablaTemporal()
{
    if (!ClaseAplicacion)
        return false;
    const int r = ClaseAplicacion->EjecutarSQL(Llamada(QStringLiteral("Servicios_Butacas_Estados2"))
                                                   .Texto(EmpresaServicio)
                                                   .Texto(CodigoServicio)
                                                   .FechaHora(FechaServicio));
    // Only -1 counts as failure; the table is then not marked, and BorrarTablaTemporal will leave
    // it alone.
    if (r == -1)
        return false;
    m_tablaCreada = true;
    // Kept apart because EmpresaServicio is public and may change before the table is cleared,
    // which must use the company it was filled for.
    m_empresaTabla = EmpresaServicio;
    return true;
}

void clsDistribucion::BorrarTablaTemporal()
{
    if (!ClaseAplicacion || !m_tablaCreada)
        return;
    // Unmarked before the command runs, so a later call, the destructor's included, does not send
    // it again.
    m_tablaCreada = false;
    ClaseAplicacion->EjecutarSQL(Llamada(QStringLiteral("Butacas_Estados_Tmp_Del")).Texto(m_empresaTabla));
}

void clsDistribucion::MarcarVendidos() { Marcar(false); }

void clsDistribucion::MarcarSoloOcupados() { Marcar(true); }

// States are compared exactly, without trimming. For "D", any occupation other than the text "0"
// gives the red tone, even an empty one; with "0", priority "2" gives pale yellow, and "0" or
// unreadable text gives the plain seat grey. An unknown state gives an invalid colour, which
// Marcar takes as leave the seat alone.
QColor clsDistribucion::ColorEstado(const QString& estado, const QString& ocupacion, const QString& prioridad)
{
    if (estado == QLatin1String("D")) {
        if (ocupacion != QLatin1String("0"))
            return QColor(255, 128, 128);
        return Formatos::LeerNumero(prioridad).value_or(0) > 0 ? QColor(255, 255, 192) : QColor(224, 224, 224);
    }
    if (estado == QLatin1String("S"))
        return QColor(192, 255, 192);
    if (estado == QLatin1String("R"))
        return QColor(192, 192, 255);
    return QColor();
}

void clsDistribucion::Marcar(bool soloOcupados)
{
    if (!ClaseAplicacion)
        return;
    clsDistribucionInterno::CursorEspera espera;
    MatrizTexto estados;
    ClaseAplicacion->CargarSQLVector(estados, Llamada(QStringLiteral("Servicios_Butacas_Estados_Sel"))
                                                  .Texto(EmpresaServicio)
                                                  .Texto(ServicioOrigen)
                                                  .Texto(ServicioDestino)
                                                  .Texto(CodigoServicio)
                                                  .FechaHora(FechaServicio));
    // Clearing first wipes the colours of an earlier overlay; the drawing then puts back the seat
    // texts that the index below is built from.
    LimpiarGrillas();
    Dibujar(false, false);
    // The four columns are read by position: state, seat, occupation, priority. With fewer, the
    // map stays drawn without states.
    if (estados.Columnas() < 4)
        return;
    QHash<QString, QList<QPoint>> superior, inferior;
    clsDistribucionInterno::IndexarTextos(GrillaPisoSuperior, superior);
    // A grid shared by both decks is indexed once, so its cells are not coloured twice.
    if (GrillaPisoInferior != GrillaPisoSuperior)
        clsDistribucionInterno::IndexarTextos(GrillaPisoInferior, inferior);
    for (int i = 1; i <= estados.Filas(); ++i) {
        const QString estado = estados.Valor(1, i);
        const QString ocupacion = estados.Valor(3, i);
        // Occupied here means state "D" with an occupation above zero: "D" with "1" passes, "D"
        // with "0" and any "S" or "R" do not.
        if (soloOcupados && (estado != QLatin1String("D") || Formatos::LeerNumero(ocupacion).value_or(0) <= 0))
            continue;
        const QColor color = ColorEstado(estado, ocupacion, estados.Valor(4, i));
        if (!color.isValid())
            continue;
        // Trimmed like the index keys, and matched as text: "05" does not find a cell that reads
        // "5".
        const QString butaca = estados.Valor(2, i).trimmed();
        for (auto [grilla, indice] : {std::pair{GrillaPisoSuperior.data(), &superior}, std::pair{GrillaPisoInferior.data(), &inferior}})
            for (const QPoint& p : indice->value(butaca))
                grilla->Celda(p.x(), p.y()).SetBackColor(color);
    }
}
