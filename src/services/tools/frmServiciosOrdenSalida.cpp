/*
 * Edits the departure order of a list of services in memory and saves it in one go. Loading fills
 * the grid from the server and the text field from a second result set; Aplicar copies that text
 * into the selected rows and marks the window as changed. Aceptar looks at that mark: without it
 * nothing is sent, with it a call goes out for every row of the grid. The calling window learns
 * the outcome through its Exito, true after a save and false when leaving without one.
 */
#include "frmServiciosOrdenSalida.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "GrillaAsignacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmServiciosOrdenSalida::frmServiciosOrdenSalida(QWidget* padre)
    : Ventana(padre, QStringLiteral("Orden de Salida del Servicio")), m_busqueda(std::make_unique<clsGrilla>())
{
    Opciones.Centrar = false;
    grdPrincipal = Control<vaSpread>("grdPrincipal");
    grdPrincipal->SetMaxRows(0);
    grdPrincipal->SetMaxCols(0);
    fpOrdenSalida = Control<fpText>("fpOrdenSalida");
    fpOrdenSalida->setMaxLength(10);
    fpOrdenSalida->setMaximumWidth(110);
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("A&plicar"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    panBusqueda = Control<QWidget>("panBusqueda");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1), cmdCopiarAlPortapapeles}).Margenes(0));
    F::Poner(this, F::Columna({
                       F::Fila({"Orden de Salida : ", fpOrdenSalida, cmdAplicar, F::Estirar()}),
                       F::Control(grdPrincipal).Estira(1),
                       panBusqueda,
                       F::Botones({}, {cmdAceptar, cmdCancelar}),
                   }));
    resize(FuncionesVarias::TwipsAPixeles(9000, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(7000, this, Qt::Vertical));

    m_busqueda->Conectar(grdPrincipal, lblBusqueda);
    connect(cmdAplicar, &QPushButton::clicked, this, &frmServiciosOrdenSalida::AplicarOrdenSalida);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosOrdenSalida::GrabarOrdenesSalida);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosOrdenSalida::Cancelar);
    // The departure orders applied to the services; the value typed and the selection make them.
    Opciones.AlSalirConCambios = SinAceptar();
    NoSonCambios({this});
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdPrincipal, false); });
}

// Defined here because clsGrilla is only forward declared in the header, and unique_ptr needs the
// complete type to delete it.
frmServiciosOrdenSalida::~frmServiciosOrdenSalida() = default;

bool frmServiciosOrdenSalida::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    // Starts with no change pending, so Aceptar right after opening sends nothing.
    CambiosGuardados();
    NEEDED1::ConfigurarTexto(fpOrdenSalida, false);
    CargarServiciosOrden();
    return true;
}

// Looks a column up by its title. The loading and applying methods test for a result above zero,
// so a column the server leaves out is passed over there. The copy gives the search a string it
// may modify, as titulo is const.
int frmServiciosOrdenSalida::Columna(const QString& titulo) const
{
    QString nombre = titulo;
    return FuncionesVarias::GrillaBuscarColumna(grdPrincipal, nombre);
}

void frmServiciosOrdenSalida::CargarServiciosOrden()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdPrincipal;
    app.CargarSQL2(g, Llamada(QStringLiteral("frmServiciosOrdenSalida_Design")).Texto(Empresa), false, true, false);
    // The same call answers twice: the grid takes the first result set, and the row of the next
    // one holds the text the field starts with. This has to follow the load of the grid, as both
    // read from one statement.
    if (app.HayMasResultados()) {
        if (app.ConsultarSQLMR(true, Sentencia::Pendiente(), false))
            fpOrdenSalida->setText(app.Campo(QStringLiteral("TxtOrdenSalida")).trimmed());
    }
    GrillaAsignacion::PrepararSeleccion(g);
    const int filas = g->MaxRows();
    const int colDes = Columna(QStringLiteral("Des")), colCodigo = Columna(QStringLiteral("Codigo"));
    const int colHora = Columna(QStringLiteral("Hora")), colOri = Columna(QStringLiteral("Ori"));
    if (filas > 0) {
        if (colDes > 0)
            g->Celdas(1, 1, colDes, filas).SetTypeHAlign(AlineacionH::Centro);
        if (colCodigo > 0)
            g->Celdas(1, 1, colCodigo, filas).SetBackColor(palette().color(QPalette::Midlight));
        if (colHora > 0)
            g->Celdas(colHora, 1, colHora, filas).SetForeColor(QColor(0, 0, 255)).SetFontBold(true);
        // The blue covers the column Ori and the one to its right. std::min stops at the last
        // column: with Ori at 6 of 6 the range is 6 to 6, not 6 to 7.
        if (colOri > 0)
            g->Celdas(colOri, 1, std::min(colOri + 1, g->MaxCols()), filas).SetForeColor(QColor(0, 0, 255));
    }
    QApplication::restoreOverrideCursor();
}

// Writes the typed text to the grid only; the server gets it when GrabarOrdenesSalida runs. An
// empty field empties the order of the selected rows.
void frmServiciosOrdenSalida::AplicarOrdenSalida()
{
    MarcarCambio();
    const QList<int> filas = GrillaAsignacion::FilasParaAplicar(grdPrincipal);
    if (grdPrincipal->SelModeSelCount() == 0 || filas.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para poder Aplicar"));
        return;
    }
    const int col = Columna(QStringLiteral("OrdenSalida"));
    if (col > 0)
        for (int fila : filas)
            grdPrincipal->SetText(col, fila, fpOrdenSalida->text());
}

void frmServiciosOrdenSalida::GrabarOrdenesSalida()
{
    Ventana* tablero = Llamador();
    if (!HayCambiosSinGuardar()) {
        if (tablero)
            tablero->Fijar("Exito", false);
        close();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    vaSpread* g = grdPrincipal;
    const int colCodigo = Columna(QStringLiteral("Codigo")), colFecha = Columna(QStringLiteral("Fecha"));
    const int colHora = Columna(QStringLiteral("Hora")), colOrden = Columna(QStringLiteral("OrdenSalida"));
    // The two lists grow in step: entry n of servicios names the service of call n, so that a
    // refusal can be shown as code, date and time. A row left out of one must be left out of the
    // other.
    LoteLlamadas lote;
    QStringList servicios;
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        lote << Llamada(QStringLiteral("Servicios_Orden_Salida_Asi"))
                    .Texto(Empresa)
                    .Texto(g->GetText(colCodigo, fila))
                    .FechaHora(GrillaAsignacion::Salida(g->GetText(colFecha, fila), g->GetText(colHora, fila)))
                    .Texto(g->GetText(colOrden, fila));
        servicios << g->GetText(colCodigo, fila).trimmed() + QLatin1Char(' ') + g->GetText(colFecha, fila).trimmed() + QLatin1Char(' ')
                         + g->GetText(colHora, fila).trimmed();
    }
    // Every call answers; the services it refused are listed.
    const std::optional<QStringList> rechazados = GrillaAsignacion::Grabar(*Aplicacion(), lote, servicios);
    QApplication::restoreOverrideCursor();
    // No value means the batch itself failed, an empty list that every service took its order, and
    // a filled one that just those were refused. A partial refusal still counts as a save: after
    // the message Exito becomes true and the window closes.
    if (!rechazados)
        return;   // the window keeps the orders applied, to try again
    if (!rechazados->isEmpty())
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudieron modificar los siguientes servicios:") + QChar(13)
                                        + rechazados->join(QChar(13)));
    if (tablero)
        tablero->Fijar("Exito", true);
    // The change mark is cleared before close(), so the window leaves with no edits pending.
    CambiosGuardados();
    close();
}

void frmServiciosOrdenSalida::Cancelar()
{
    // PuedeSalir can keep the window open, and then Exito must stay untouched because the user has
    // not left yet.
    if (!PuedeSalir())
        return;
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", false);
    close();
}

ZOLM_VENTANA(frmServiciosOrdenSalida)

#include "moc_frmServiciosOrdenSalida.cpp"
