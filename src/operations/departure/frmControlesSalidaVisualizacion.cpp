#include "frmControlesSalidaVisualizacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ControlesSalidaComun.h"
#include "FiltrosControlesSalida.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmControlesSalidaVisualizacion::frmControlesSalidaVisualizacion(QWidget* padre)
    : ListaControlesSalida(padre, QStringLiteral("Visor de Controles de Salida"))
{
    namespace F = Formulario;
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    fmeBusqueda = Control<QGroupBox>("fmeBusqueda");
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboEmpresa->setMinimumContentsLength(20);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    lblCabTrafico = Control<QLabel>("lblCabTrafico");
    lblCabTrafico->setFrameShape(QFrame::StyledPanel);
    lblCabTrafico->setMinimumWidth(140);
    CrearFechas();
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    F::Marco(fmeBusqueda,
             F::Campos({{QStringLiteral("&Empresa"), cboEmpresa, cmdSeleccionarEmpresa, chkTodasEmpresas,
                         QStringLiteral("&Desde"), txtFechaDesde, txtHoraDesde, cmdIgual},
                        {QStringLiteral("&Cabecera Tráfico"), lblCabTrafico, F::Espacio(1), F::Espacio(1),
                         QStringLiteral("&Hasta"), txtFechaHasta, txtHoraHasta, cmdBuscar}})
                 .Margenes(6, 4, 6, 4));
    fmeSalida = Control<QGroupBox>("fmeSalida");
    cmdZoomIn = Control<QPushButton>("cmdZoomIn", QStringLiteral("Aumentar Tamaño"));
    cmdZoomOut = Control<QPushButton>("cmdZoomOut", QStringLiteral("Disminuir Tamaño"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    F::Marco(fmeSalida, F::Fila({cmdZoomIn, cmdZoomOut, cmdCancelar}).Margenes(6, 4, 6, 4));
    CrearBusqueda();
    F::Poner(this, F::Columna({F::Fila({fmeBusqueda, F::Estirar(), fmeSalida}), panBusqueda, F::Control(grd).Estira(1)})
                       .Margenes(4)
                       .Espaciado(4));

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(kIntervaloMs);
    connect(Timer, &QTimer::timeout, this, &frmControlesSalidaVisualizacion::Timer_Timer);

    UnirFiltros({}, [this] { AjustarAltoFilas(); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmControlesSalidaVisualizacion::cmdBuscar_Click);
    connect(cmdZoomIn, &QPushButton::clicked, this, [this] { Zoom(true); });
    connect(cmdZoomOut, &QPushButton::clicked, this, [this] { Zoom(false); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    resize(1200, 680);
    NoSonCambios({this});
}

frmControlesSalidaVisualizacion::~frmControlesSalidaVisualizacion() { Timer->stop(); }

bool frmControlesSalidaVisualizacion::Form_Load()
{
    Design();
    if (chkTodasEmpresas->isChecked())
        cboEmpresa->setEditText(QString());
    else
        chkTodasEmpresas->setChecked(true);
    FijarVentana();
    PrepararGrilla();
    return true;
}

bool frmControlesSalidaVisualizacion::Design()
{
    namespace C = ControlesSalidaComun;
    ClsAplicacion* app = Aplicacion();
    const QStringList v = C::LeerDisenio(*app, this,
                                         QStringLiteral("frmControlesSalidaVisualizacion_Design"),
                                         {QStringLiteral("Agencia"), QStringLiteral("DiaHoraActual")});
    if (v.size() < 2)
        return true;
    lblCabTrafico->setText(v.at(0));
    DiaHoraActual = C::LeerFechaHora(v.at(1));
    PrepararGrilla();
    return true;
}

void frmControlesSalidaVisualizacion::FijarVentana()
{
    m_filtros->FijarVentana(DiaHoraActual.addSecs(-6 * 3600), DiaHoraActual.addSecs(12 * 3600));
}

void frmControlesSalidaVisualizacion::PrepararGrilla()
{
    namespace C = ControlesSalidaComun;
    C::Formatear(grd, {{"ID", 0},
                       {"Empresa", 6},
                       {"Servicio", 6},
                       {"Fecha", 12},
                       {"Origen", 6},
                       {"Emp. U.", 6},
                       {"Unidad", 8, AlineacionH::Derecha},
                       {"Portería", 12}});
    grd->Celdas(8, -1, 8, -1).SetBackColor(C::Color(C::kColorPorteria));
}

void frmControlesSalidaVisualizacion::cmdBuscar_Click()
{
    Timer->start();
    BuscarSalidas();
}

bool frmControlesSalidaVisualizacion::BuscarSalidas()
{
    if (!m_filtros->Validar(false, true))
        return false;
    ClsAplicacion* app = Aplicacion();
    const Llamada llamada = Llamada(QStringLiteral("ControlesSalida_Visualizar_Grilla"))
                                .Texto(cboEmpresa->currentText())
                                .Texto(lblCabTrafico->text())
                                .FechaHora(m_filtros->Desde())
                                .FechaHora(m_filtros->Hasta());
    Llenar(app->ConsultarSQLMR(true, llamada, false),
           {"ServicioID", "ServEmpresa", "ServCodigo", "ServFecha", "ServOrigen", "IntEmpresa", "IntNro", "Portería"});
    ControlesSalidaComun::Bloquear(grd);
    ContadorTicks = 0;
    ControlesSalidaComun::AjustarColumnas(grd);
    AjustarAltoFilas();
    grd->SetReDraw(true);
    return true;
}

void frmControlesSalidaVisualizacion::Timer_Timer()
{
    if (ContadorTicks < 4) {
        ++ContadorTicks;
        return;
    }
    ClsAplicacion* app = Aplicacion();
    if (app->ConsultarSQLMR(true, Llamada(QStringLiteral("ObtenerFechaActual")), false)) {
        const QDateTime ahora = ControlesSalidaComun::LeerFechaHora(app->Campo(QStringLiteral("DiaHoraActual")));
        if (ahora.isValid())
            DiaHoraActual = ahora;
    }
    FijarVentana();
    cmdBuscar_Click();
}

double frmControlesSalidaVisualizacion::TamanoLetra() const
{
    const int fila = grd->MaxRows() > 0 ? 1 : 0;
    return grd->Efectivo(1, fila).fuente.pointSizeF();
}

void frmControlesSalidaVisualizacion::Zoom(bool aumentar)
{
    if (grd->MaxRows() == 0)
        return;
    const double actual = TamanoLetra();
    // Past these the text is either off the pane or unreadable.
    if ((aumentar && actual >= kLetraMaxima) || (!aumentar && actual <= kLetraMinima))
        return;
    const double nuevo = std::clamp(aumentar ? actual * 1.2 : actual / 1.2, kLetraMinima, kLetraMaxima);
    grd->SetReDraw(false);
    grd->Celdas(1, 1, grd->MaxCols(), grd->MaxRows()).SetFontSize(nuevo);
    ControlesSalidaComun::AjustarColumnas(grd);
    AjustarAltoFilas();
    grd->SetReDraw(true);
}

void frmControlesSalidaVisualizacion::AjustarAltoFilas()
{
    for (int fila = 1; fila <= grd->MaxRows(); ++fila) {
        if (grd->RowHidden(fila))
            continue;
        double alto = 0;
        for (int col = 1; col <= grd->MaxCols(); ++col)
            alto = std::max(alto, QFontMetricsF(grd->Efectivo(col, fila).fuente).height());
        grd->SetRowHeight(fila, (alto + 4) * 72.0 / std::max(1, grd->logicalDpiY()));
    }
}

ZOLM_VENTANA(frmControlesSalidaVisualizacion)

#include "moc_frmControlesSalidaVisualizacion.cpp"
