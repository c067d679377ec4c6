// The active users report: the server's tree by system and by user, blank
// companies refused, the printout's parameters, and the right the server checks.
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "Administracion.h"
#include <QLineEdit>

#include "Pruebas.h"
#include "Usuario.h"
#include "admin/frmInformesGerenciaUsuarios.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias_Reportes.h"

// Drives the active users form with simulated clicks and keys, then compares what its tree, the
// message boxes and the shared report control hold. The tests start an administration client first
// and only then build, load and show a form of their own, so nothing shown in one form carries
// over to the next. Searching fills the tree, while printing goes through the report control and a
// preview dialog that a script has to answer.
class PruebaUsuariosActivos : public QObject {
    Q_OBJECT

    static QStringList Hijos(const QTreeWidgetItem* nodo)
    {
        // Only column 0 of the direct children is read, in tree order, so comparing the list also
        // checks the sorting and that there are no extra nodes.
        QStringList textos;
        for (int i = 0; i < nodo->childCount(); ++i)
            textos << nodo->child(i)->text(0);
        return textos;
    }

private Q_SLOTS:
    void elArbolPorSistemaYPorUsuario()
    {
        Administracion::Cliente c;
        frmInformesGerenciaUsuarios v;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QCOMPARE(v.cmbEmpresas->currentText(), QString("ZOL"));
        QVERIFY(v.optSistema->isChecked());
        // Loading the form must not query by itself; the tree stays empty until the search button
        // is pressed.
        QCOMPARE(v.trvActual->topLevelItemCount(), 0);
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QCOMPARE(v.trvActual->topLevelItemCount(), 1);
        const QTreeWidgetItem* empresa = v.trvActual->topLevelItem(0);
        QCOMPARE(empresa->text(0), QString("ZOL Zolm Bus"));
        QCOMPARE(Hijos(empresa), QStringList({"Zolm - Administracion", "Zolm - Mantenimiento", "Zolm - Trafico", "Zolm - Ventas"}));
        // The closed session is not there.
        QCOMPARE(Hijos(empresa->child(3)), QStringList({"BOLRET1 - Boletería Retiro 1", "DESPACH - Despachante de Tráfico"}));
        const QTreeWidgetItem* despachante = empresa->child(3)->child(1);
        QCOMPARE(Hijos(despachante).size(), 4);
        QCOMPARE(Hijos(despachante)[0], QString("PC: TRAF-COR-02"));
        QVERIFY(!despachante->icon(0).isNull());
        // The key stored in the item is lower-cased before the lookup, and Nodo must still return
        // that same item.
        QCOMPARE(v.Nodo(despachante->data(0, Qt::UserRole).toString().toLower()), despachante);

        QVERIFY(Usuario::Pulsar(v.optUsuario));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        const QTreeWidgetItem* porUsuario = v.trvActual->topLevelItem(0);
        QCOMPARE(porUsuario->childCount(), 5);
        // The user is looked up by prefix because its position is not fixed here. The -1 stops the
        // test at the check below, before a missing child would be dereferenced.
        int despach = -1;
        for (int i = 0; i < porUsuario->childCount(); ++i)
            if (porUsuario->child(i)->text(0).startsWith("DESPACH"))
                despach = i;
        QVERIFY(despach >= 0);
        // Grouped by user, the two systems hang from one node; grouped by system, the same user
        // appeared under each of them.
        QCOMPARE(Hijos(porUsuario->child(despach)), QStringList({"Zolm - Trafico", "Zolm - Ventas"}));
    }

    void laEmpresaEnBlancoSeRechaza()
    {
        Administracion::Cliente c;
        frmInformesGerenciaUsuarios v;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        // The company's text erased.
        QVERIFY(Usuario::Clic(v.cmbEmpresas->lineEdit()) && Usuario::Tecla(QKeySequence(Qt::Key_End))
                && Usuario::Tecla(QKeySequence(Qt::SHIFT | Qt::Key_Home)) && Usuario::Tecla(QKeySequence(Qt::Key_Delete)));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QVERIFY(Usuario::Pulsar(v.cmdImprimir));
        // One message per button, in the order pressed: the search has its own wording and the
        // printout another.
        QCOMPARE(Administracion::Mensajes(), QStringList({"No ingresó una empresa válida", "Debe seleccionar una empresa válida"}));
        QVERIFY(!Plataforma::GanchoModal::Abiertas().contains("QPrintPreviewDialog"));
    }

    void laImpresionSinBuscarAntes()
    {
        Administracion::Cliente c;
        frmInformesGerenciaUsuarios v;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::Pulsar(v.optUsuario));
        Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        // Stays 0 if the preview never opens or either parameter differs, so the later comparison
        // with 1 proves all three things at once.
        int parametros = 0;
        QString formula;
        // The script must be registered before the button is pressed, and it reads the report
        // control while the preview is open, because the file name is already blank again once
        // printing ends.
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [&](QWidget*) {
            parametros = r->StoredProcParam[0] == "ZOL" && r->StoredProcParam[1] == "U";
            formula = r->Formulas[0];
        });
        QVERIFY(Usuario::Pulsar(v.cmdImprimir));
        QCOMPARE(parametros, 1);
        QCOMPARE(formula, QString("fAgrupadoPor= 'Usuario'"));
        QCOMPARE(Administracion::Mensajes(), QStringList());
        QCOMPARE(r->ReportFileName, QString());
    }

    // Who works where is the supervisors' to see: the server refuses it to others.
    void sinElDerechoElServidorNoLoDa()
    {
        Administracion::Cliente c(1003);
        frmInformesGerenciaUsuarios v;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QCOMPARE(v.trvActual->topLevelItemCount(), 0);
        QVERIFY(Administracion::Mensajes().join("|").contains("No tiene permiso para consultar los usuarios activos"));
    }
};

ZOLM_PRUEBA(PruebaUsuariosActivos)
#include "tst_UsuariosActivos.moc"
