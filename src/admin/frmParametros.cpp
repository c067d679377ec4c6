#include "frmParametros.h"

#include <QGroupBox>
#include <QPushButton>

#include "MenuBotones.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmParametros::frmParametros(QWidget* padre)
    : Ventana(padre, QStringLiteral("Parametros"), QStringLiteral("Parametros Trafico"))
{
    cmdGenerales = Control<QPushButton>("cmdGenerales", QStringLiteral("&Generales"), QStringLiteral("Generales"));
    cmdPlanillaInfServ = Control<QPushButton>("cmdPlanillaInfServ", QStringLiteral("&Características de servicios"),
                                              QStringLiteral("Plantillas Informacion"));
    cmdParadaTrafico = Control<QPushButton>("cmdParadaTrafico", QStringLiteral("&Paradas x Agencia Tráfico"),
                                            QStringLiteral("Paradas x Agencia Trafico"));
    // Its own right besides the design switch: the connection settings are global.
    cmdParametrosCombinaciones = Control<QPushButton>("cmdParametrosCombinaciones", QStringLiteral("Co&mbinaciones"),
                                                      QStringLiteral("Combinaciones"));
    cmdTiempoSugerido = Control<QPushButton>("cmdTiempoSugerido", QStringLiteral("&Tiempo Sugerido para Salida"),
                                             QStringLiteral("Tiempo Sugerido para Salida"));
    cmdPromociones = Control<QPushButton>("cmdPromociones", QStringLiteral("P&romociones"));
    auto* fraVolver = Control<QGroupBox>("fraVolver");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    for (QPushButton* boton : {cmdGenerales, cmdPlanillaInfServ, cmdParadaTrafico, cmdParametrosCombinaciones,
                               cmdTiempoSugerido, cmdPromociones})
        boton->setMinimumSize(220, 40);

    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Campos({{cmdGenerales, cmdParametrosCombinaciones},
                   {cmdPlanillaInfServ, cmdTiempoSugerido},
                   {cmdParadaTrafico, cmdPromociones}}),
        F::Marco(fraVolver, F::Botones({}, {cmdVolver})),
    }));

    MenuBotones::Conectar(cmdGenerales, this, "frmParametrosGeneralesTrafico");
    MenuBotones::Conectar(cmdPlanillaInfServ, this, "frmInfoPlantillas");
    MenuBotones::Conectar(cmdParadaTrafico, this, "frmAgenciasTraficoParadas");
    MenuBotones::Conectar(cmdParametrosCombinaciones, this, "frmParametrosCombinaciones");
    MenuBotones::Conectar(cmdTiempoSugerido, this, "frmControlesSalidaTiempoSugerido");
    // The promotion templates of the session's company.
    MenuBotones::Conectar(cmdPromociones, this, "frmServiciosPromocionesGrilla",
                          [this](Ventana& v) { v.Fijar("Empresa", Aplicacion()->Empresa); });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

bool frmParametros::Form_Load()
{
    ClsAplicacion* app = Aplicacion();
    const bool usa = app->ConsultarSQL(Llamada(QStringLiteral("dbo.Servicios_Combinaciones_Design")).Texto(QString()))
                  && app->Campo(QStringLiteral("UtilizaCombinaciones")) == QLatin1String("1");
    cmdParametrosCombinaciones->setVisible(usa);
    return true;
}

ZOLM_VENTANA(frmParametros)

#include "moc_frmParametros.cpp"
