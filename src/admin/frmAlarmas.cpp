#include "frmAlarmas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "frmAlarmasDetalle.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmAlarmasInterno {

Plataforma::ControlReporte* ReporteDe(const QVariant& objeto)
{
    if (auto* control = qobject_cast<Plataforma::ControlReporte*>(objeto.value<QObject*>()))
        return control;
    return FuncionesVarias::ControlReportePrograma();
}

const QString kTitulo = QStringLiteral("Alarmas");

} // namespace frmAlarmasInterno
} // namespace

frmAlarmas::frmAlarmas(QWidget* padre) : Ventana(padre, frmAlarmasInterno::kTitulo)
{
    auto* fraBusqueda = Control<QGroupBox>("fraBusqueda");
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(28);
    chkSolucionado = Control<QCheckBox>("chkSolucionado", QStringLiteral("&Solucionado"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdDetalle = Control<QPushButton>("cmdDetalle", QStringLiteral("D&etalle"));
    cmdDetalle->setVisible(false);
    grdAlarmas = Control<vaSpread>("grdAlarmas");
    grdAlarmas->SetMaxRows(0);
    grdAlarmas->SetMaxCols(0);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Marco(fraBusqueda, F::Fila({"&Desde", fpFechaDesde, cmdIgual, "&Hasta", fpFechaHasta, chkSolucionado,
                                       F::Estirar(), cmdBuscar, cmdDetalle})),
        F::Control(grdAlarmas).Estira(1),
        F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}),
        F::Botones({cmdImprimir}, {cmdVolver}),
    }));
    resize(FuncionesVarias::TwipsAPixeles(13000, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(7000, this, Qt::Vertical));

    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetFecha(fpFechaDesde->Fecha()); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmAlarmas::Buscar);
    connect(cmdDetalle, &QPushButton::clicked, this, &frmAlarmas::Detalle);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmAlarmas::Imprimir);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
    connect(grdAlarmas, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila > 0)
            MostrarDetalle(nuevaFila);
    });
    connect(grdAlarmas, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0 && TipoAlarma == 0 && !cmdDetalle->isHidden())
            Detalle();
    });
    m_busqueda.Conectar(grdAlarmas, lblBusqueda);
}

ClsAplicacion* frmAlarmas::App()
{
    if (auto* propia = qobject_cast<ClsAplicacion*>(ClaseAplicacion))
        return propia;
    return Aplicacion();
}

bool frmAlarmas::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    const QDate hoy = RelojSistema::Hoy();
    fpFechaDesde->SetFecha(hoy.addYears(-1));
    fpFechaHasta->SetFecha(hoy);
    chkSolucionado->setChecked(false);
    ClsAplicacion* app = App();
    // Once per opening, before the first list.
    if (TipoAlarma == 1)
        app->EjecutarSQL(Llamada(QStringLiteral("Personal_Alarmas_Marcar_Vistas")).Texto(Empresa).Texto(Usuario));
    else if (TipoAlarma == 2)
        app->EjecutarSQL(Llamada(QStringLiteral("Unidades_Alarmas_Marcar_Vistas")).Texto(Empresa).Texto(Usuario));
    else
        app->EjecutarSQL(Llamada(QStringLiteral("Agencias_Alarmas_Marcar_Vistas3"))
                             .Texto(Empresa)
                             .Texto(Usuario)
                             .Texto(AgenciaAdministradora)
                             .Texto(app->Empresa)
                             .Texto(app->Legajo));
    Buscar();
    m_busqueda.SetColumnaBusqueda(1);
    return true;
}

QString frmAlarmas::Desde() const
{
    return fpFechaDesde->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 00:01");
}

QString frmAlarmas::Hasta() const
{
    return fpFechaHasta->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59");
}

QString frmAlarmas::Solucionado() const { return chkSolucionado->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

QString frmAlarmas::Dato(const char* columna, int fila) const
{
    QString nombre = QLatin1String(columna);
    const int col = FuncionesVarias::GrillaBuscarColumna(grdAlarmas, nombre);
    return col > 0 ? grdAlarmas->GetText(col, fila) : QString();
}

void frmAlarmas::Buscar()
{
    const CursorEspera espera;
    ClsAplicacion* app = App();
    if (TipoAlarma == 1 || TipoAlarma == 2) {
        app->CargarSQL(grdAlarmas,
                       Llamada(TipoAlarma == 1 ? QStringLiteral("Personal_Alarmas_Grilla") : QStringLiteral("Unidades_Alarmas_Grilla"))
                           .Texto(Empresa)
                           .Texto(Desde())
                           .Texto(Hasta())
                           .Texto(Solucionado()),
                       false, true);
        FormatearGrilla();
    } else {
        app->CargarSQL(grdAlarmas,
                       Llamada(QStringLiteral("Agencias_Alarmas_Grilla3"))
                           .Texto(Empresa)
                           .Texto(Desde())
                           .Texto(Hasta())
                           .Texto(Solucionado())
                           .Texto(AgenciaAdministradora)
                           .Texto(app->Empresa)
                           .Texto(app->Legajo),
                       false, true);
    }
    m_busqueda.SetTextoBusqueda(QString());
    if (grdAlarmas->MaxRows() == 0)
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay alarmas para búsqueda solicitada"));
    if (TipoAlarma == 0)
        MostrarDetalle(grdAlarmas->MaxRows() > 0 ? 1 : 0);
}

void frmAlarmas::FormatearGrilla()
{
    vaSpread* g = grdAlarmas;
    const int filas = g->MaxRows();
    g->SetReDraw(false);
    auto columna = [g](const char* nombre) {
        QString texto = QLatin1String(nombre);
        return FuncionesVarias::GrillaBuscarColumna(g, texto);
    };
    // The given widths are the least: a header or value is never cut.
    auto ancho = [g](int col, double minimo) {
        if (col > 0)
            g->SetColWidth(col, std::max(minimo, g->MaxTextColWidth(col) + 1));
    };
    if (const int fecha = columna("Fecha"); fecha > 0)
        g->SetColWidth(fecha, 0);
    const int vencimiento = columna("Fecha Vto");
    ancho(vencimiento, 12);
    QList<int> derecha;
    if (TipoAlarma == 1) {
        derecha << columna("Legajo");
        ancho(derecha.last(), 10);
    } else {
        derecha << columna("Interno") << columna("Chasis");
        ancho(derecha[0], 10);
        ancho(derecha[1], 18);
    }
    if (filas > 0) {
        for (const int col : derecha)
            if (col > 0)
                g->Celdas(col, 1, col, filas).SetTypeHAlign(AlineacionH::Derecha);
        if (vencimiento > 0)
            g->Celdas(vencimiento, 1, vencimiento, filas)
                .SetFontBold(true)
                .SetTypeHAlign(AlineacionH::Centro)
                .SetBackColor(QColor(0xDD, 0xDD, 0xDD));
    }
    g->SetReDraw(true);
}

void frmAlarmas::MostrarDetalle(int fila)
{
    cmdDetalle->setVisible(TipoAlarma == 0 && fila > 0 && Dato("Codigo", fila) == QLatin1String("9"));
}

void frmAlarmas::Detalle()
{
    const int fila = grdAlarmas->ActiveRow();
    if (fila < 1)
        return;
    const QString agencia = Dato("Agencia", fila).section(QLatin1Char(' '), 0, 0);
    frmAlarmasDetalle detalle(this);
    detalle.Empresa = Empresa;
    detalle.Agencia = agencia;
    detalle.Alarma = Dato("Alarma", fila);
    detalle.ObjetoCrystal = ObjetoCrystal;
    detalle.Design();
    Plataforma::MostrarModal(&detalle);
}

void frmAlarmas::Imprimir()
{
    using namespace frmAlarmasInterno;
    Plataforma::ControlReporte* reporte = ReporteDe(ObjetoCrystal);
    NEEDED1::LimpiarReporte(reporte);
    const char* archivo = TipoAlarma == 1 ? "PersonalAlarmas.Rpt" : TipoAlarma == 2 ? "UnidadesAlarmas.Rpt" : "AgenciasAlarmas.Rpt";
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QLatin1String(archivo));
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    ClsAplicacion* app = App();
    reporte->StoredProcParam[0] = Empresa.left(3);
    reporte->StoredProcParam[1] = Desde();
    reporte->StoredProcParam[2] = Hasta();
    reporte->StoredProcParam[3] = Solucionado();
    const QString administradora = AgenciaAdministradora.trimmed();
    if (TipoAlarma == 0) {
        reporte->StoredProcParam[4] = administradora.isEmpty() ? QStringLiteral(" ") : AgenciaAdministradora.left(3);
        reporte->StoredProcParam[5] = app->Empresa;
        reporte->StoredProcParam[6] = app->Legajo;
    }
    const QString dia = QStringLiteral("dd/MM/yyyy");
    QList<std::pair<const char*, QString>> formulas = {
        {"fEmpresa = ", Empresa},
        {"fFechaHora = ", RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm"))},
        {"fFechaDesde = ", fpFechaDesde->Fecha().toString(dia)},
        {"fFechaHasta = ", fpFechaHasta->Fecha().toString(dia)},
        {"fTipoDeConsulta = ", chkSolucionado->isChecked() ? QStringLiteral("Alarmas solucionadas")
                                                           : QStringLiteral("Alarmas sin solucionar")}};
    if (TipoAlarma == 0)
        formulas.append({"fAdministradora = ", administradora.isEmpty() ? QString() : QStringLiteral("Adm.: ") + AgenciaAdministradora});
    for (int i = 0; i < formulas.size(); ++i)
        reporte->Formulas[i] = QLatin1String(formulas[i].first) + FuncionesVarias::EntreComillas(formulas[i].second);
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    reporte->SetAction(1);
}

ZOLM_VENTANA(frmAlarmas)

#include "moc_frmAlarmas.cpp"
