#include "frmAlarmasDetalle.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmAlarmasDetalle::frmAlarmasDetalle(QWidget* padre) : Ventana(padre, QStringLiteral("Detalle de alarma"))
{
    grdAlarmasDetalle = Control<vaSpread>("grdAlarmasDetalle");
    grdAlarmasDetalle->SetMaxRows(0);
    grdAlarmasDetalle->SetMaxCols(0);
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(grdAlarmasDetalle).Estira(1), F::Botones({cmdImprimir}, {cmdVolver})}));
    resize(FuncionesVarias::TwipsAPixeles(7500, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(5500, this, Qt::Vertical));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmAlarmasDetalle::Imprimir);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

bool frmAlarmasDetalle::Design()
{
    Aplicacion()->CargarSQL(grdAlarmasDetalle,
                            Llamada(QStringLiteral("Agencias_Alarmas_Detalle_Gri")).Texto(Empresa).Texto(Agencia), false, false);
    if (grdAlarmasDetalle->MaxRows() == 0)
        FuncionesVarias::MostrarMensaje(QStringLiteral("No existen boletos faltantes"));
    return true;
}

void frmAlarmasDetalle::Imprimir()
{
    Plataforma::ControlReporte* reporte = qobject_cast<Plataforma::ControlReporte*>(ObjetoCrystal.value<QObject*>());
    if (!reporte)
        reporte = FuncionesVarias::ControlReportePrograma();
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Boletos_Faltantes_Detalle.Rpt"));
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    reporte->StoredProcParam[0] = Empresa.left(3);
    reporte->StoredProcParam[1] = Agencia;
    reporte->Formulas[0] = QStringLiteral("Empresa = ") + FuncionesVarias::EntreComillas(QStringLiteral("Empresa: ") + Empresa);
    reporte->Formulas[1] = QStringLiteral("Agencia = ") + FuncionesVarias::EntreComillas(QStringLiteral("Agencia: ") + Agencia);
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    reporte->SetAction(1);
}

ZOLM_VENTANA(frmAlarmasDetalle)

#include "moc_frmAlarmasDetalle.cpp"
