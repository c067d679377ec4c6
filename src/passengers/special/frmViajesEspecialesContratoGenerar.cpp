/*
 * Shows the services of one contract in a locked grid and, after a confirmation, asks the database
 * to generate them. Exito is the state that matters: while it is false the company, service and
 * date columns are hidden, and once it is true they appear in green. Form_Load sets it at once
 * when consulting, Generar sets it after a successful answer. Either way CargarServicios must run
 * afterwards, because it reloads the rows, finds the columns again and calls FormatearGrilla,
 * which reads Exito.
 */
#include "frmViajesEspecialesContratoGenerar.h"

#include "FiltrosContratos.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmViajesEspecialesContratoGenerarInterno {

// Header, width, alignment; width 0 is a hidden column.
struct Diseno {
    // Read as UTF-8, which accented headers such as "Kilómetros" need in order to match.
    const char* encabezado;
    double ancho;
    AlineacionH alineacion;
};
// The order here is the order of the grid's headers. The texts are also search keys, in the column
// map and in FormatearGrilla, so renaming one means renaming it there as well.
const Diseno kDiseno[] = {
    {"ContratoServicioId", 0, AlineacionH::Izquierda}, {"Empresa", 10, AlineacionH::Centro},
    {"Servicio", 9, AlineacionH::Centro},              {"Fecha", 14, AlineacionH::Centro},
    {"ServicioId", 0, AlineacionH::Izquierda},         {"Tipo Serv", 18, AlineacionH::Izquierda},
    {"Cab Tráfico", 18, AlineacionH::Izquierda},       {"Plano Micro", 18, AlineacionH::Izquierda},
    {"Nro Orden", 9, AlineacionH::Izquierda},          {"Origen Ida", 22, AlineacionH::Izquierda},
    {"Destino Ida", 22, AlineacionH::Izquierda},       {"Ida Sale", 12, AlineacionH::Centro},
    {"Ida Llega", 12, AlineacionH::Centro},            {"Origen Vta", 22, AlineacionH::Izquierda},
    {"Destino Vta", 22, AlineacionH::Izquierda},       {"Vta Sale", 12, AlineacionH::Centro},
    {"Vta Llega", 12, AlineacionH::Centro},            {"Kilómetros", 10, AlineacionH::Derecha},
    {"Linea", 18, AlineacionH::Izquierda},             {"Calidad", 18, AlineacionH::Izquierda},
    {"Clase", 18, AlineacionH::Izquierda},
};
const QColor kVerde(209, 253, 208);

} // namespace frmViajesEspecialesContratoGenerarInterno
} // namespace

// The list is built at the first call and kept, so the returned reference stays valid.
const QStringList& frmViajesEspecialesContratoGenerar::Encabezados()
{
    static const QStringList lista = FiltrosContratos::Encabezados(frmViajesEspecialesContratoGenerarInterno::kDiseno);
    return lista;
}

frmViajesEspecialesContratoGenerar::frmViajesEspecialesContratoGenerar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Viajes Especiales - Generación"), QStringLiteral("Servicios en Venta"))
{
    grServicios = Control<vaSpread>("grServicios");
    FiltrosContratos::PonerEncabezados(grServicios, Encabezados());
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // Hidden until MostrarGenerados exchanges it for the other two buttons.
    cmdVolver->hide();

    namespace F = Formulario;
    F::Poner(this, F::Columna({"Servicios", F::Control(grServicios).Estira(1),
                               F::Botones({cmdCopiarAlPortapapeles}, {cmdAceptar, cmdCancelar, cmdVolver})}));
    resize(1240, 520);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmViajesEspecialesContratoGenerar::Generar);
    // Cancelling just hides the window, so the object and its Exito remain readable; "Volver"
    // unloads it.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Exito = false;
        hide();
    });
    connect(cmdVolver, &QPushButton::clicked, this, [this] { Descargar(); });
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grServicios, false); });
    NoSonCambios({this});
}

// ContratoCodigo, ContratoId and TipoOperacion must be set before this runs. In "C" mode Exito is
// raised before the load, otherwise the first formatting would hide the generated columns.
bool frmViajesEspecialesContratoGenerar::Form_Load()
{
    setWindowTitle(windowTitle() + QStringLiteral(" - Contrato Nro: ") + ContratoCodigo);
    if (TipoOperacion == QLatin1String("C")) {
        Exito = true;
        MostrarGenerados();
    }
    CargarServicios();
    return true;
}

// Grid columns count from 1, so a result below 1 means the header wasn't found and callers have to
// skip it.
int frmViajesEspecialesContratoGenerar::Columna(const QString& encabezado) const { return m_columnas.value(encabezado, -1); }

void frmViajesEspecialesContratoGenerar::MostrarGenerados()
{
    cmdAceptar->hide();
    cmdCancelar->hide();
    cmdVolver->show();
}

// Empties the grid, loads the contract's rows and rebuilds the column map before formatting, since
// FormatearGrilla finds its columns through that map alone.
void frmViajesEspecialesContratoGenerar::CargarServicios()
{
    grServicios->SetMaxRows(0);
    Aplicacion()->CargarSQL(grServicios,
                            Llamada(QStringLiteral("Viajes_Especiales_Contrato_Servicios_Generar_Grilla")).Texto(ContratoId),
                            false, true);
    m_columnas.clear();
    for (QString encabezado : Encabezados()) {
        // The key is copied first, so the map keeps the designed header even if the search alters
        // the text it is given.
        const QString clave = encabezado;
        m_columnas.insert(clave, FuncionesVarias::GrillaBuscarColumna(grServicios, encabezado));
    }
    FormatearGrilla();
}

// Applies the design column by column, skipping headers the grid lacks. Drawing is off meanwhile
// and must be turned on again at the end, so an early return would leave the grid frozen.
void frmViajesEspecialesContratoGenerar::FormatearGrilla()
{
    namespace I = frmViajesEspecialesContratoGenerarInterno;
    vaSpread* g = grServicios;
    const int filas = g->MaxRows();
    g->SetReDraw(false);
    for (const auto& d : I::kDiseno) {
        const int col = Columna(QString::fromUtf8(d.encabezado));
        if (col < 1)
            continue;
        const bool generado = col == Columna(QStringLiteral("Empresa")) || col == Columna(QStringLiteral("Servicio"))
                              || col == Columna(QStringLiteral("Fecha"));
        // With Exito false, "Empresa" is hidden in spite of its width of 10; with Exito true it
        // shows. The two identifier columns, of width 0, are hidden in both cases.
        g->SetColHidden(col, d.ancho == 0 || (generado && !Exito));
        // The designed width is a minimum: for 10, a widest text of 13 gives 14, and one of 6
        // leaves 10.
        if (d.ancho > 0)
            g->SetColWidth(col, qMax(d.ancho, g->MaxTextColWidth(col) + 1));
        // With no rows there is no range of cells to format, though the column widths and
        // visibility have been set.
        if (filas < 1)
            continue;
        if (QString::fromUtf8(d.encabezado) == QStringLiteral("Kilómetros"))
            g->Celdas(col, 1, col, filas)
                .SetCellType(TipoCelda::Decimal)
                .SetTypeFloatDecimalPlaces(2)
                .SetTypeFloatMin(0)
                .SetTypeFloatMax(99999999.99);
        else
            g->Celdas(col, 1, col, filas).SetCellType(TipoCelda::Edicion);
        g->Celdas(col, 1, col, filas).SetTypeHAlign(d.alineacion);
        if (generado && Exito)
            g->Celdas(col, 1, col, filas)
                .SetBackColor(I::kVerde)
                .SetCellBorder(LadoBorde::Derecho | LadoBorde::Inferior, Qt::black, EstiloBorde::Solido);
    }
    // Locks the whole grid, as nothing in it is meant to be typed over.
    if (filas > 0)
        g->Celdas(1, 1, g->MaxCols(), filas).SetLock(true);
    g->SetOperationMode(ModoOperacion::Fila);
    g->SetReDraw(true);
}

// Refuses an empty grid and any answer other than yes before it touches the database. The
// generation is a single call for the whole contract; the rows on screen are not sent.
void frmViajesEspecialesContratoGenerar::Generar()
{
    if (grServicios->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay Servicios para generar."));
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("¿ Está seguro que desea generar los Servicios del Contrato Nro: ") + ContratoCodigo
                               + QStringLiteral("?"),
                           vb::vbYesNo + vb::vbCritical, QStringLiteral("Atención"), this)
        != vb::vbYes)
        return;
    ClsAplicacion& app = *Aplicacion();
    const Llamada generar = Llamada(QStringLiteral("Viajes_Especiales_Contrato_Servicios_Generar"))
                                .Texto(ContratoId)
                                .Texto(Empresa)
                                .Texto(app.Agencia)
                                .Texto(app.Usuario);
    // A refusal, or no answer at all, is said once; the dialog stays to try again.
    if (!RespuestaGrabacion::Grabar(app, generar).Informar(QStringLiteral("No se pudieron generar los Servicios del Contrato")))
        return;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Se generaron los Servicios del Contrato correctamente."),
                                    vb::vbInformation);
    // Exito goes up before the reload, so the fresh rows are formatted with their company, service
    // and date visible. "Aceptar" gives way to "Volver", so the same window can't generate twice.
    Exito = true;
    MostrarGenerados();
    CargarServicios();
}

ZOLM_VENTANA(frmViajesEspecialesContratoGenerar)

#include "moc_frmViajesEspecialesContratoGenerar.cpp"
