// The change history of an off-line service: a change typed in the off-line
// service's editor is recorded, and the history window's "Historial Fuera de
// Linea" lists it over the record's creation, with the field, its old value
// and its new one.
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "../passengers/ClientePasajeros.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "passengers/offline/frmServiciosFueraLinea2.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "services/tools/frmServiciosHistoriaConsulta.h"
#include "ui/frmAuditoriasCambios.h"

namespace tst_HistorialFueraDeLineaInterno {

// The text of a grid's cell under the column of that header.
QString Celda(const vaSpread* grilla, const QString& columna, int fila)
{
    // Row 0 of the grid holds the headers, and its columns and data rows count from 1. The first
    // column whose header matches exactly is the one read.
    for (int c = 1; c <= grilla->MaxCols(); ++c)
        if (grilla->GetText(c, 0) == columna)
            return grilla->GetText(c, fila);
    // An unknown header gives an empty text, the same as an empty cell, so a renamed column only
    // shows up in the callers' comparisons.
    return QString();
}

} // namespace tst_HistorialFueraDeLineaInterno

// Runs one edit from end to end: takes a service from the demo data, changes its contractor
// through the editor, checks the stored value, then opens the history window and reads what its
// two modal windows list.
class PruebaHistorialFueraDeLinea : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elCambioDelEditorSeVeEnElHistorial()
    {
        namespace I = tst_HistorialFueraDeLineaInterno;
        ClientePasajeros c;
        // HoySql(2) sets the limit and the comparison is strict, so the earliest service after
        // that day is taken.
        const QString id = c.Valor(QStringLiteral(
            "SELECT s.ServicioId FROM Servicios s JOIN ServiciosFueraLineaFormatos f USING (ServicioId) WHERE s.Estado = 'FL' "
            "AND s.Empresa = 'ZOL' AND f.FormatoNuevo = '1' AND date(s.Fecha) > %1 ORDER BY s.Fecha LIMIT 1").arg(Pruebas::HoySql(2)));
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL off-line service of the new format after two days");
        const QString servicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
        const QString salida = c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
        // Read before the edit overwrites it: this is the old value the history has to show at the
        // end.
        const QString antes = c.Valor(QStringLiteral("SELECT Contratante FROM ServiciosFueraLinea WHERE ServicioId = ") + id);

        // The contractor typed over in the editor and saved.
        {
            // The editor lives in its own block, so it is destroyed before the history window is
            // created. Its key fields and mode are set before Cargar runs.
            frmServiciosFueraLinea2 e;
            e.Empresa = QStringLiteral("ZOL");
            e.Servicio = servicio;
            e.Fecha = salida;
            e.ServicioFueraLinea = true;
            e.TipoOperacion = QStringLiteral("M");
            e.PermisoModificarClase = true;
            QVERIFY(e.Cargar());
            QVERIFY(Usuario::Mostrar(&e));
            // Tab indexes count from zero, so this opens the second tab before the contractor is
            // typed over.
            QVERIFY(Usuario::Clic(e.SSTab1->tabBar(), e.SSTab1->tabBar()->tabRect(1).center()));
            QVERIFY(Usuario::EscribirSobre(e.txtContratante, QStringLiteral("Club Atlético Ñandú")));
            // The answer is prepared before the click, since a question would come up while the
            // click is still being handled.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(e.cmdAceptar));
            QVERIFY2(e.Exito, qPrintable(Pruebas::TextosMostrados().join(u'\n')));
        }
        QCOMPARE(c.Valor(QStringLiteral("SELECT Contratante FROM ServiciosFueraLinea WHERE ServicioId = ") + id),
                 QStringLiteral("Club Atlético Ñandú"));

        // The history lists the change first, over the record's creation; its detail names the field.
        QStringList operaciones, detalle;
        // Both scripts are registered before anything opens. The list's script presses the detail
        // button, so this one runs inside it and keeps each row as "field|old|new".
        Plataforma::GanchoModal::Guionar("frmAuditoriasCambiosDetalle", [&](QWidget* w) {
            const vaSpread* g = static_cast<frmAuditoriasCambiosDetalle*>(w)->grdCambios;
            for (int f = 1; f <= g->MaxRows(); ++f)
                detalle << I::Celda(g, QStringLiteral("Campo Modificado"), f) + u'|' + I::Celda(g, QStringLiteral("Valor Anterior"), f)
                               + u'|' + I::Celda(g, QStringLiteral("Valor Nuevo"), f);
        });
        Plataforma::GanchoModal::Guionar("frmAuditoriasCambios", [&](QWidget* w) {
            auto* lista = static_cast<frmAuditoriasCambios*>(w);
            for (int f = 1; f <= lista->grdCambios->MaxRows(); ++f)
                operaciones << I::Celda(lista->grdCambios, QStringLiteral("Operación"), f);
            // Row 1 is the newest operation, the one whose detail is wanted, so it is made active
            // before the button is pressed.
            lista->grdCambios->SetActiveCell(1, 1);
            QVERIFY(Usuario::Pulsar(lista->cmdConsultarDetalle));
        });
        frmServiciosHistoriaConsulta historia;
        historia.Fijar("Empresa", QStringLiteral("ZOL")).Fijar("Servicio", servicio).Fijar("Fecha", salida);
        historia.Fijar("FueraLinea", true).Fijar("ServicioID", id);
        historia.Cargar();
        QVERIFY(Usuario::Mostrar(&historia));
        QVERIFY(!historia.cmdHistorial->isHidden());
        QVERIFY(Usuario::Pulsar(historia.cmdHistorial));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), (QStringList{"frmAuditoriasCambios", "frmAuditoriasCambiosDetalle"}));
        // The size is tested first, so first() and last() are not reached on an empty list. Other
        // operations may stand between the two.
        QVERIFY2(operaciones.size() >= 2 && operaciones.first() == QStringLiteral("Modificación")
                     && operaciones.last() == QStringLiteral("Alta"),
                 qPrintable(operaciones.join(u' ')));
        // The list must hold a row equal to this whole text: with an old contractor "X", it is
        // "Contratante|X|Club Atlético Ñandú". Rows for other fields are allowed.
        QVERIFY2(detalle.contains(QStringLiteral("Contratante|") + antes + QStringLiteral("|Club Atlético Ñandú")),
                 qPrintable(detalle.join(u'\n')));
    }
};

ZOLM_PRUEBA(PruebaHistorialFueraDeLinea)
#include "tst_HistorialFueraDeLinea.moc"
