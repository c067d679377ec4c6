// The earlier seat-map designer, viewer and exception map opened by their
// own names: the designer's one size, its fixture codes, the list of the
// company's maps, its save with the company code and a refused header that
// keeps the work; the viewer and the exception map on demo maps.

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "../planning/Capturas.h"
#include "../seats/DisenadorDePrueba.h"
#include "Pruebas.h"
#include "platform/fpText.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "seats/exceptions/frmPlanoMicroExcepcion2.h"
#include "seats/frmPlanoMicroConsultar2.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsDistribucion.h"

using namespace DisenadorDePrueba;

namespace tst_frmPlanoMicro2Interno {

// The earlier designer as its callers open it: the company as their company
// list shows it (code, a blank, the name).
struct DisenadorAnterior {
    AplicacionEnServidor a;
    std::unique_ptr<Ventana> v = RegistroVentanas::Crear("frmPlanoMicro2");
    frmPlanoMicro3* w = qobject_cast<frmPlanoMicro3*>(v.get());

    // The same map opened again in a new window of the same session.
    void Reabrir()
    {
        v = RegistroVentanas::Crear("frmPlanoMicro2");
        w = qobject_cast<frmPlanoMicro3*>(v.get());
    }

    bool Abrir(const QString& opcion, const QString& codigo = QString(), bool conCombo = false)
    {
        a.app.Empresa = QStringLiteral("ZOL");
        v->Fijar("Opcion", opcion)
            .Fijar("Empresa", "ZOL " + a.servidor.ConsultarSql("SELECT Nombre FROM Empresas WHERE Empresa = 'ZOL'"))
            .Fijar("Distribucion", codigo)
            .Fijar("EsServicio", false)
            .Fijar("conCombo", conCombo);
        if (!v->Design())
            return false;
        v->show();
        return true;
    }
    QString Sql(const QString& sql) { return a.servidor.ConsultarSql(sql); }
};

int FilaAgregado(const frmPlanoMicro3& w, const QString& codigo)
{
    for (int f = 1; f <= w.grdAgregados->MaxRows(); ++f)
        if (w.grdAgregados->GetText(1, f) == codigo)
            return f;
    return 0;
}

} // namespace tst_frmPlanoMicro2Interno

using namespace tst_frmPlanoMicro2Interno;

class PruebaPlanoMicro2 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One size, no colour swatch, the earlier fixture codes; the caption
    // names the company by its name.
    void loQueOfrece()
    {
        DisenadorAnterior d;
        QVERIFY(d.w);
        QVERIFY(d.Abrir("A"));
        for (QRadioButton* o : {d.w->optNormal, d.w->optIntermedia, d.w->optGrande})
            QVERIFY(!o->isVisible());
        for (QWidget* c : std::initializer_list<QWidget*>{d.w->cmdColor, d.w->cmdAplicar, d.w->fraColor})
            QVERIFY(!c->isVisible());
        QVERIFY(!d.w->cboDistribucion->isVisible());
        QStringList codigos;
        for (int f = 1; f <= d.w->grdAgregados->MaxRows(); ++f)
            codigos << d.w->grdAgregados->GetText(1, f);
        QCOMPARE(codigos, QStringList({"Esc", "TV", "Bano", "Aux", "Tel", "Bar", "Puer"}));
        QVERIFY(d.v->windowTitle().startsWith("Diseño de Planos de Asientos - Empresa "));
        QVERIFY2(!d.v->windowTitle().endsWith("ZOL"), qPrintable(d.v->windowTitle()));
    }

    // A new map saved under the company's code, its toilet with the earlier
    // code; reopened it is the same.
    void grabarUnPlanoNuevo()
    {
        DisenadorAnterior d;
        QVERIFY(d.Abrir("A"));
        d.w->txtCodigo->setText("84");
        d.w->txtDescripcion->setText("Antiguo");
        QVERIFY(Escribir(d.w->sprPlanoAlta, 1, 1, "1"));
        QVERIFY(Escribir(d.w->sprPlanoAlta, 2, 1, "2"));
        SoltarAgregado(*d.w, FilaAgregado(*d.w, "Bano"), d.w->sprPlanoAlta, 1, 3);
        Capturas::Guardar(d.v.get(), "disenador-anterior");
        Pruebas::LimpiarGanchos();
        d.w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(d.v->Leer("Exito").toBool());
        QCOMPARE(d.Sql("SELECT Empresa || ' ' || Descripcion FROM Distribuciones WHERE Distribucion = 84"), QString("ZOL Antiguo"));
        QCOMPARE(d.Sql("SELECT group_concat(Fila || ',' || Columna || ',' || Texto, ';') FROM"
                       " (SELECT * FROM DistribucionesButacas WHERE Empresa = 'ZOL' AND Distribucion = 84 ORDER BY Fila, Columna)"),
                 QString("1,1,1;1,2,2;3,1,Bano"));

        d.Reabrir();
        QVERIFY(d.Abrir("C", "84"));
        QCOMPARE(PlanosDePrueba::Textos(*d.w->sprPlanoAlta), QStringList({"1,1,1", "1,2,2", "3,1,Bano"}));
        QCOMPARE(d.w->ClaseDeCelda(d.w->sprPlanoAlta, 1, 3), frmPlanoMicro3::ClaseCelda::Agregado);
    }

    // The code taken by another user after it was checked: the server
    // refuses the header, the window stays with the work and the designer's
    // text, and another code saves it.
    void unCodigoTomadoMientrasTanto()
    {
        DisenadorAnterior d;
        QVERIFY(d.Abrir("A"));
        d.w->txtCodigo->setText("82");
        d.w->txtCodigo_LostFocus();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        d.w->txtDescripcion->setText("Mio");
        QVERIFY(Escribir(d.w->sprPlanoAlta, 1, 1, "1"));
        d.a.Sql("INSERT INTO Distribuciones (Empresa, Distribucion, Descripcion) VALUES ('ZOL', 82, 'Otro')");
        d.w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Error al crear el Plano"});
        QVERIFY(d.v->isVisible());
        QVERIFY(!d.v->Leer("Exito").toBool());
        QCOMPARE(PlanosDePrueba::Textos(*d.w->sprPlanoAlta), QStringList{"1,1,1"});
        QCOMPARE(d.Sql("SELECT Descripcion FROM Distribuciones WHERE Empresa = 'ZOL' AND Distribucion = 82"), QString("Otro"));
        d.w->txtCodigo->setText("83");
        Pruebas::LimpiarGanchos();
        d.w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(d.v->Leer("Exito").toBool());
        QCOMPARE(d.Sql("SELECT Descripcion FROM Distribuciones WHERE Empresa = 'ZOL' AND Distribucion = 83"), QString("Mio"));
    }

    // With the list: every map of the company; picking one opens it for
    // modifying, its cells and header loaded.
    void laListaDePlanos()
    {
        DisenadorAnterior d;
        PlanosDePrueba::Crear(d.a, 85, "A,1,1,1;A,1,2,2;B,1,1,3", 2);
        QVERIFY(d.Abrir("A", QString(), true));
        QComboBox* lista = d.w->cboDistribucion;
        QVERIFY(lista->isVisible());
        QCOMPARE(lista->count(), d.Sql("SELECT count(*) FROM Distribuciones WHERE Empresa = 'ZOL'").toInt());
        const int i = lista->findText("85 Prueba");
        QVERIFY(i >= 0);
        lista->setCurrentIndex(i);
        Q_EMIT lista->activated(i);
        QCOMPARE(d.w->Opcion, QString("M"));
        QCOMPARE(d.w->Distribucion, QString("85"));
        QCOMPARE(d.w->txtCodigo->text().trimmed(), QString("85"));
        QVERIFY(!d.w->txtCodigo->isEnabled());
        QCOMPARE(d.w->cmdAceptar->text(), QString("&Modificar"));
        QVERIFY(d.w->chkDoble->isChecked());
        QCOMPARE(PlanosDePrueba::Textos(*d.w->sprPlanoAlta), QStringList({"1,1,1", "1,2,2"}));
        QCOMPARE(PlanosDePrueba::Textos(*d.w->sprPlanoBaja), QStringList{"1,1,3"});
        QCOMPARE(lista->count(), d.Sql("SELECT count(*) FROM Distribuciones WHERE Empresa = 'ZOL'").toInt());
    }

    // A stored map larger than the one size: the decks grow to its cells.
    void unPlanoMasGrande()
    {
        DisenadorAnterior d;
        PlanosDePrueba::Crear(d.a, 86, "A,1,1,1;A,20,8,2");
        QVERIFY(d.Abrir("M", "86"));
        QVERIFY(d.w->sprPlanoAlta->MaxRows() >= 20);
        QVERIFY(d.w->sprPlanoAlta->MaxCols() >= 8);
        QCOMPARE(d.w->TamanoActual(), 0);
        QCOMPARE(d.w->sprPlanoAlta->GetText(8, 20), QString("2"));
    }
};

class PruebaPlanoMicroConsultar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The demo's one-deck and two-deck maps, the codes given with blanks.
    void losPlanosDeLaDemo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("dosPisos");
        QTest::newRow("dos pisos") << " 1 " << true;
        QTest::newRow("un piso") << "2" << false;
    }
    void losPlanosDeLaDemo()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, dosPisos);
        AplicacionEnServidor a;
        std::unique_ptr<Ventana> v = RegistroVentanas::Crear("frmPlanoMicroConsultar");
        auto* w = qobject_cast<frmPlanoMicroConsultar2*>(v.get());
        QVERIFY(w);
        v->Fijar("Empresa", " ZOL ").Fijar("Codigo", codigo);
        QVERIFY(v->Cargar());
        v->show();
        QCOMPARE(w->Label1[0]->text(), dosPisos ? QString("Plano planta Alta") : QString("Plano planta única"));
        QCOMPARE(w->grdPlantaBaja->isVisible(), dosPisos);
        QVERIFY(w->Distribucion()->Butacas().Count() > 0);
        QVERIFY(w->cmdSalir->isVisible());
    }
};

class PruebaPlanoMicroExcepcion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Opened by its earlier name on a demo service and bus, a class painted
    // on every seat and saved: each cell of the bus's map is written once.
    void grabarLaExcepcion()
    {
        AplicacionEnServidor a;
        a.app.Usuario = QStringLiteral("SUPERV");
        // A 44-seat single-deck service and a two-deck bus of 60 seats.
        const QString donde = " FROM Servicios WHERE Empresa = 'ZOL' AND Distribucion = 2 AND Estado = 'AC' ORDER BY Fecha LIMIT 1";
        const QString chasis =
            a.servidor.ConsultarSql("SELECT Chasis FROM Internos WHERE Empresa = 'ZOL' AND Distribucion = 1 ORDER BY Interno LIMIT 1");
        QVERIFY2(!chasis.isEmpty(), "The demo has no ZOL bus of seat map 1");
        a.app.EjecutarSQL(Llamada(QStringLiteral("Distribuciones_Excepciones_Tmp_Del")));
        std::unique_ptr<Ventana> v = RegistroVentanas::Crear("frmPlanoMicroExcepcion");
        auto* w = qobject_cast<frmPlanoMicroExcepcion2*>(v.get());
        QVERIFY(w);
        v->Fijar("EmpresaServicio", "ZOL")
            .Fijar("Servicio", a.servidor.ConsultarSql("SELECT Servicio" + donde))
            .Fijar("FechaServicio", a.servidor.ConsultarSql("SELECT strftime('%m/%d/%Y %H:%M', Fecha)" + donde))
            .Fijar("EmpresaMicro", "ZOL")
            .Fijar("Chasis", chasis);
        QVERIFY(v->Cargar());
        v->show();
        QVERIFY(!w->MonoCalidad());
        // "Aceptar" before any class is painted is refused.
        w->cmdAceptar->click();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Debe asignar calidad a las butacas"});
        w->grdCalidades->SetActiveCell(2, 1);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->cmdAplicarTodo->click();
        Pruebas::LimpiarGanchos();
        w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(v->Leer("Exito").toBool());
        QVERIFY(!v->isVisible());
        // Every seat of the bus's map written once, with the class painted.
        QVERIFY(a.app.ConsultarSQL(Llamada(QStringLiteral("Prueba_ExcepcionesTmp"))));
        QCOMPARE(a.app.cantidad(), 60);
        const QString calidad = w->grdCalidades->GetText(2, 1).trimmed();
        for (int i = 1; i <= a.app.cantidad(); ++i, a.app.MoveNext())
            QCOMPARE(a.app.Campo(QStringLiteral("Calidad")).trimmed(), calidad);
    }
};

ZOLM_PRUEBA(PruebaPlanoMicro2)
ZOLM_PRUEBA(PruebaPlanoMicroConsultar)
ZOLM_PRUEBA(PruebaPlanoMicroExcepcion)

#include "tst_frmPlanoMicro2.moc"
