// The staff register as the supervisor opens it from the main window: his
// rights reach its buttons, a search fills it, and the pairs open from it
// with the company text.
#include <QLineEdit>
#include <QPushButton>

#include "Pruebas.h"
#include "SesionPrograma.h"
#include "crew/FrmChoferes.h"
#include "crew/frmChoferesParejas.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "shell/Fr_Login.h"
#include "shell/frmMenuPrincipal.h"

class PruebaRegistroDesdeElMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elMenuAbreElRegistroDePersonal()
    {
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        bool abierto = false;
        QString empresaParejas;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmChoferesParejas"), [&](QWidget* w) {
            auto* parejas = qobject_cast<frmChoferesParejas*>(w);
            QVERIFY(parejas);
            empresaParejas = parejas->Empresa;
            QVERIFY(parejas->grdParejas->MaxRows() > 0);
            parejas->cmdCancelar->click();
        });
        Plataforma::GanchoModal::Guionar(QStringLiteral("FrmChoferes"), [&](QWidget* w) {
            auto* registro = qobject_cast<FrmChoferes*>(w);
            QVERIFY(registro);
            abierto = true;
            QCOMPARE(registro->windowTitle(), QStringLiteral("Personal"));
            QVERIFY(registro->B_ImpCho->isEnabled());
            QVERIFY(registro->cmdEstados->isEnabled());
            QVERIFY(registro->B_PlantillasEstados->isEnabled());
            QVERIFY(registro->cmbEmpresa->currentText().startsWith(QStringLiteral("ZOL ")));
            registro->B_Buscar->click();
            QVERIFY(registro->Gr_MaeCho->MaxRows() > 0);
            QVERIFY(!registro->txtApellidoNombre->text().isEmpty());
            registro->cmbParejas->click();
            registro->cmdSalir->click();
        });
        menu->cmdChoferes->click();
        QVERIFY(abierto);
        QVERIFY(empresaParejas.startsWith(QStringLiteral("ZOL ")));
        QVERIFY(empresaParejas.size() > 4);
    }

    // The clerk holds neither the templates' right nor the assignment rights.
    void elDespachanteNoVeLasPlantillas()
    {
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar(QStringLiteral("DESPACH"), QStringLiteral("DESP01"));
        QVERIFY(menu);
        bool abierto = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("FrmChoferes"), [&](QWidget* w) {
            auto* registro = qobject_cast<FrmChoferes*>(w);
            abierto = true;
            QVERIFY(registro->B_ImpCho->isEnabled());
            QVERIFY(!registro->B_PlantillasEstados->isEnabled());
            registro->cmdSalir->click();
        });
        menu->cmdChoferes->click();
        QVERIFY(abierto);
    }
};
ZOLM_PRUEBA(PruebaRegistroDesdeElMenu)
#include "tst_RegistroDesdeElMenu.moc"
