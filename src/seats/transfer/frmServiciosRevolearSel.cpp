#include "frmServiciosRevolearSel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/board/TableroPasajeros.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmServiciosRevolearSelInterno {

const QString kHora = QStringLiteral("HH:mm");

// The hourglass while a search runs.
class Espera {
public:
    Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Espera() { QApplication::restoreOverrideCursor(); }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;
};

QString Celda(const vaSpread* g, const char* columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, QLatin1String(columna), fila).value_or(QString());
}

} // namespace frmServiciosRevolearSelInterno
} // namespace

frmServiciosRevolearSel::frmServiciosRevolearSel(QWidget* padre)
    : Ventana(padre, QStringLiteral("Seleccionar Servicio"))
{
    using namespace frmServiciosRevolearSelInterno;
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpHoraDesde = Control<fpDateTime>("fpHoraDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    fpHoraHasta = Control<fpDateTime>("fpHoraHasta");
    for (fpDateTime* hora : {fpHoraDesde, fpHoraHasta}) {
        hora->SetFormato(kHora);
        hora->setMaximumWidth(60);
    }
    for (fpDateTime* fecha : {fpFechaDesde, fpFechaHasta})
        fecha->setMaximumWidth(100);
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(26);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grdServicios = Control<vaSpread>("grdServicios");
    grdCaminos = Control<vaSpread>("grdCaminos");
    // Until the search the lists have no columns: the server's row sets bring them.
    for (vaSpread* g : {grdServicios, grdCaminos}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
    }
    grdServicios->SetOperationMode(ModoOperacion::SeleccionSimple);
    grdCaminos->SetOperationMode(ModoOperacion::SoloLectura);
    for (vaSpread* g : {grdServicios, grdCaminos})
        g->SetDisplayRowHeaders(false);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    auto* panBusqueda = new QWidget(this);
    panBusqueda->setObjectName(QStringLiteral("panBusqueda"));
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(0));
    F::Poner(this, F::Columna({
                       F::Fila({"&Desde", fpFechaDesde, fpHoraDesde, cmdIgual, "&Hasta", fpFechaHasta, fpHoraHasta,
                                cmdBuscar, F::Estirar()}),
                       F::Fila({F::Control(grdServicios).Estira(3), F::Control(grdCaminos).Estira(2)}).Estira(1),
                       panBusqueda,
                       F::Botones({}, {cmdAceptar, cmdCancelar}),
                   }));
    resize(1240, 520);

    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetFecha(fpFechaDesde->Fecha()); });
    connect(cmdBuscar, &QPushButton::clicked, this, [this] {
        if (ValidarRango())
            Buscar();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosRevolearSel::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Exito = false;
        hide();
    });
    connect(grdServicios, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busqueda->SetColumnaBusqueda(col);
            m_busqueda->SetearColumnaBusqueda();
        }
    });
    connect(grdServicios, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila > 0)
            Aceptar();
        else if (fila == 0 && col > 0)
            m_busqueda->OrdenarFilasGrilla(col);
    });
    connect(grdServicios, &vaSpread::KeyPress, this, [this](int* codigo) {
        const int tecla = *codigo;
        if (tecla == 13) {
            *codigo = 0;
            Aceptar();
            return;
        }
        // Escape with nothing typed is the window's cancel.
        if (tecla == 27 && m_busqueda->TextoBusqueda().isEmpty())
            return;
        *codigo = 0;
        grdServicios->TeclaAtendida();
        m_busqueda->ProcesarBusqueda(tecla);
        CaminoDeLoListado();
    });
    connect(grdServicios, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila > 0)
            CargarCamino(nuevaFila);
    });
    NoSonCambios({this});
}

frmServiciosRevolearSel::~frmServiciosRevolearSel() = default;

bool frmServiciosRevolearSel::Form_Load()
{
    grdServicios->SetMaxRows(0);
    grdCaminos->SetMaxRows(0);
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    fpFechaDesde->SetFecha(FechaDestino.date());
    fpHoraDesde->SetValue(QStringLiteral("00:00"));
    fpFechaHasta->SetFecha(FechaDestino.date());
    fpHoraHasta->SetValue(QStringLiteral("23:59"));
    m_busqueda = std::make_unique<clsGrilla>();
    m_busqueda->SetGrilla(grdServicios);
    m_busqueda->SetLabelBusqueda(lblBusqueda);
    Buscar();
    return true;
}

QDateTime frmServiciosRevolearSel::Desde() const { return QDateTime(fpFechaDesde->Fecha(), fpHoraDesde->Hora()); }

QDateTime frmServiciosRevolearSel::Hasta() const { return QDateTime(fpFechaHasta->Fecha(), fpHoraHasta->Hora()); }

bool frmServiciosRevolearSel::ValidarRango()
{
    const QString fechaValida = QStringLiteral("Debe ingresar una fecha válida");
    if (fpFechaDesde->Vacio()) {
        FuncionesVarias::MostrarMensaje(fechaValida);
        fpFechaDesde->setFocus();
        return false;
    }
    if (fpFechaHasta->Vacio()) {
        FuncionesVarias::MostrarMensaje(fechaValida);
        fpFechaHasta->setFocus();
        return false;
    }
    if (Desde() > Hasta()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha desde debe ser anterior o igual a la fecha hasta"));
        fpFechaDesde->setFocus();
        return false;
    }
    return true;
}

void frmServiciosRevolearSel::Buscar()
{
    frmServiciosRevolearSelInterno::Espera espera;
    ClsAplicacion* app = Aplicacion();
    const Llamada busqueda = Llamada(QStringLiteral("Servicios_Revoleo_SelServicio2"))
                                 .Texto(EmpresaDestino)
                                 .Texto(ServicioDestino)
                                 .FechaHora(FechaDestino)
                                 .FechaHora(Desde())
                                 .FechaHora(Hasta());
    app->CargarSQL2(grdServicios, busqueda, false, true, false);
    const int filas = grdServicios->MaxRows();
    if (filas > 0 && grdServicios->MaxCols() >= 2)
        grdServicios->Celdas(1, 1, 2, filas).SetBackColor(palette().color(QPalette::Midlight));
    QString hora = QStringLiteral("Hora");
    QString ori = QStringLiteral("Ori");
    const int colHora = FuncionesVarias::GrillaBuscarColumna(grdServicios, hora);
    const int colOri = FuncionesVarias::GrillaBuscarColumna(grdServicios, ori);
    if (filas > 0 && colHora > 0)
        grdServicios->Celdas(colHora, 1, colHora, filas).SetForeColor(QColor(0, 0, 255)).SetFontBold(true);
    if (filas > 0 && colOri > 0)
        grdServicios->Celdas(colOri, 1, std::min(colOri + 1, grdServicios->MaxCols()), filas).SetForeColor(QColor(0, 0, 255));
    grdServicios->SetReDraw(true);
    if (filas > 0) {
        grdServicios->SetActiveCell(1, 1);
        CargarCamino(1);
    } else {
        grdCaminos->SetMaxRows(0);
        m_filaCamino = 0;
    }
    m_busqueda->SetColumnaBusqueda(2);
    m_busqueda->SetTextoBusqueda(QString());
    m_busqueda->RealizarBusqueda();
}

void frmServiciosRevolearSel::CargarCamino(int fila)
{
    using frmServiciosRevolearSelInterno::Celda;
    frmServiciosRevolearSelInterno::Espera espera;
    const Llamada horario = Llamada(QStringLiteral("ca_Gri_Hor"))
                                .Texto(EmpresaDestino)
                                .Texto(Celda(grdServicios, "Camino", fila).left(3))
                                .Texto(Celda(grdServicios, "Hora", fila));
    Aplicacion()->CargarSQL(grdCaminos, horario, false, true);
    m_filaCamino = fila;
}

void frmServiciosRevolearSel::CaminoDeLoListado()
{
    const int fila = grdServicios->ActiveRow();
    if (m_busqueda->PrimeraFilaVisible() == 0 || fila < 1 || fila > grdServicios->MaxRows() || grdServicios->RowHidden(fila)) {
        grdCaminos->SetMaxRows(0);
        m_filaCamino = 0;
    } else if (fila != m_filaCamino) {
        CargarCamino(fila);
    }
}

void frmServiciosRevolearSel::Aceptar()
{
    using frmServiciosRevolearSelInterno::Celda;
    const int fila = grdServicios->ActiveRow();
    // Only a row the search leaves in sight can be chosen.
    if (grdServicios->MaxRows() == 0 || m_busqueda->PrimeraFilaVisible() == 0 || fila < 1
        || fila > grdServicios->MaxRows() || grdServicios->RowHidden(fila)) {
        Plataforma::MsgBox(QStringLiteral("No hay ningún servicio seleccionado"), vb::vbCritical, QStringLiteral("Atención"));
        return;
    }
    ServicioEmpresa = Celda(grdServicios, "Empresa", fila);
    ServicioCodigo = Celda(grdServicios, "Codigo", fila);
    ServicioFecha = TableroPasajeros::LeerFecha(Celda(grdServicios, "FechaServicio", fila), false)
                        .toString(QStringLiteral("MM/dd/yyyy HH:mm"));
    ServicioCalidad = Celda(grdServicios, "Cal", fila);
    Exito = true;
    hide();
}

ZOLM_VENTANA(frmServiciosRevolearSel)

#include "moc_frmServiciosRevolearSel.cpp"
