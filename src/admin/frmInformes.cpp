#include "frmInformes.h"

#include <QGroupBox>
#include <QPushButton>

#include "MenuBotones.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmInformes::frmInformes(QWidget* padre) : Ventana(padre, QStringLiteral("Informes"), QStringLiteral("Informes"))
{
    // The users report shows who works where: a right of its own.
    cmdGerencia = Control<QPushButton>("cmdGerencia", QStringLiteral("Informe de &Usuarios Activos"),
                                       QStringLiteral("Informe de Usuarios Activos"));
    cmdKilometros = Control<QPushButton>("cmdKilometros", QStringLiteral("Informes de Km por &Chofer/ Unidad"),
                                         QStringLiteral("Informe de KM por Chofer/Unidad"));
    cmdPersonalConceptos = Control<QPushButton>("cmdPersonalConceptos",
                                                QStringLiteral("Informe de Conceptos Asignados a Personal"),
                                                QStringLiteral("Informe de Conceptos"));
    auto* fraVolver = Control<QGroupBox>("fraVolver");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    for (QPushButton* boton : {cmdGerencia, cmdKilometros, cmdPersonalConceptos})
        boton->setMinimumSize(300, 40);

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(cmdGerencia), F::Control(cmdKilometros), F::Control(cmdPersonalConceptos),
                               F::Marco(fraVolver, F::Botones({}, {cmdVolver}))}));

    MenuBotones::Conectar(cmdGerencia, this, "frmInformesGerenciaUsuarios",
                          [](Ventana& v) { MenuBotones::DarControlReporte(v, "oCrystal"); });
    MenuBotones::Conectar(cmdKilometros, this, "frmPersonalHorasKmsPactados",
                          [](Ventana& v) { MenuBotones::DarControlReporte(v, "ObjetoCrystal"); });
    MenuBotones::Conectar(cmdPersonalConceptos, this, "frmInformeConceptosPersonal",
                          [](Ventana& v) { MenuBotones::DarControlReporte(v, "ObjetoCrystal"); });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

ZOLM_VENTANA(frmInformes)

#include "moc_frmInformes.cpp"
