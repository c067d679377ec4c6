// The "Se Anuncia a" texts: composed from the stops of the code's journey,
// the separator left at the end dropped on saving, an append past 100
// characters refused, the texts saved on leaving a row (after the question)
// and found again on reopening; a save the server refuses keeps the edit;
// searching or sorting with an edit asks first; and the announcement
// offered for a service code just created.
#include "Pruebas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "services/texts/CuadroTexto.h"
#include "services/texts/frmServiciosComBoletos.h"
#include "services/texts/frmServiciosComentariosBoletos.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace AnunciosPrueba {

std::unique_ptr<frmServiciosComBoletos> Abrir(const QString& empresa = "ZOL")
{
    auto v = std::make_unique<frmServiciosComBoletos>();
    // The codes of the departures of today and the two days after it.
    const QDate hoy = RelojSistema::Hoy();
    v->Fijar("Empresa", empresa)
        .Fijar("FechaDesde", hoy.toString("dd/MM/yyyy"))
        .Fijar("FechaHasta", hoy.addDays(2).toString("dd/MM/yyyy"));
    v->Design();
    return v;
}

constexpr const char* kSinCodigos = "The demo has too few service codes leaving today and the next two days";

QString Dato(const vaSpread* g, const QString& columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, columna, fila).value_or(QString());
}

QString Codigo(const frmServiciosComBoletos& v, int fila) { return Dato(v.griServicios, "Codigo", fila).trimmed(); }

QString Guardado(const SesionTablero& s, const QString& empresa, const QString& codigo, const QString& campo = "Mensaje")
{
    return s.Valor("SELECT " + campo + " FROM ServiciosAnuncios WHERE Empresa = '" + empresa + "' AND Servicio = '" + codigo + "'");
}

// The stop names of the rows double clicked, as the box receives them.
QString Paradas(frmServiciosComBoletos& v, const QList<int>& filas)
{
    QString compuesto;
    for (int f : filas) {
        Q_EMIT v.griServiciosParadas->DblClick(1, f);
        compuesto += v.griServiciosParadas->GetText(1, f).trimmed() + " / ";
    }
    return compuesto;
}

// The code's announcement and legends, as the table keeps them.
QString Anuncio(const SesionTablero& s, const QString& empresa, const QString& codigo)
{
    return s.Valor("SELECT coalesce((SELECT Mensaje || '|' || coalesce(LeyendaOrigen, '') || '|' || coalesce(LeyendaDestino, '') "
                   "FROM ServiciosAnuncios WHERE Empresa = '" + empresa + "' AND Servicio = '" + codigo + "'), '')");
}

} // namespace AnunciosPrueba
} // namespace

namespace An = AnunciosPrueba;

class PruebaAnunciosBoletos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tresParadasSeGuardanSinElSeparadorFinal()
    {
        SesionTablero s;
        auto v = An::Abrir();
        QVERIFY2(v->griServicios->MaxRows() > 2, An::kSinCodigos);
        QVERIFY(v->griServiciosParadas->MaxRows() >= 3);
        QVERIFY(!v->fpServicioLeyendaOrigen->isHidden());
        const QString codigo = An::Codigo(*v, 1);
        QCOMPARE(v->txtComentario->Texto(), An::Dato(v->griServicios, "Se Anuncia a", 1).trimmed());
        v->txtComentario->SetTexto(QString());
        const QString compuesto = An::Paradas(*v, {1, 2, 3});
        QCOMPARE(v->txtComentario->Texto(), compuesto);
        v->fpServicioLeyendaOrigen->setText("TERMINAL RETIRO");
        QVERIFY(v->Modificado());
        QVERIFY(v->GrabarComentario(false));
        const QString esperado = compuesto.chopped(3);
        QCOMPARE(An::Guardado(s, "ZOL", codigo), esperado);
        QCOMPARE(An::Guardado(s, "ZOL", codigo, "LeyendaOrigen"), "TERMINAL RETIRO");
        QCOMPARE(An::Dato(v->griServicios, "Se Anuncia a", 1), esperado);
        QCOMPARE(v->txtComentario->Texto(), esperado);
        QVERIFY(!v->Modificado());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // The board shows it on the code's departures from today on.
        QCOMPARE(s.Valor("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + codigo +
                         "' AND Fecha >= '" + RelojSistema::Hoy().toString(Qt::ISODate) + "' AND Anuncio <> '" + esperado + "'"),
                 "0");
        // Found again on reopening.
        v.reset();
        auto otra = An::Abrir();
        QCOMPARE(An::Codigo(*otra, 1), codigo);
        QCOMPARE(otra->txtComentario->Texto(), esperado);
        QCOMPARE(otra->fpServicioLeyendaOrigen->text(), "TERMINAL RETIRO");
    }

    void elSeparadorSoloOIncompletoQuedaComoEsta_data()
    {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("un nombre y el separador") << "Mar del Plata / " << "Mar del Plata";
        QTest::newRow("solo el separador") << " / " << " / ";
        QTest::newRow("sin el blanco final") << "Mar del Plata /" << "Mar del Plata /";
        QTest::newRow("vacio") << "" << "";
    }
    void elSeparadorSoloOIncompletoQuedaComoEsta()
    {
        QFETCH(QString, escrito);
        QFETCH(QString, guardado);
        SesionTablero s;
        auto v = An::Abrir();
        QVERIFY2(v->griServicios->MaxRows() >= 2, An::kSinCodigos);
        const QString codigo = An::Codigo(*v, 1);
        v->txtComentario->SetTexto(escrito + "x");
        v->txtComentario->SetTexto(escrito);
        QVERIFY(v->GrabarComentario(false));
        QCOMPARE(An::Guardado(s, "ZOL", codigo), guardado);
    }

    void unaParadaQueNoEntraEnteraSeRechaza()
    {
        SesionTablero s;
        auto v = An::Abrir();
        QVERIFY2(v->griServicios->MaxRows() >= 2, An::kSinCodigos);
        const QString codigo = An::Codigo(*v, 1);
        const QString antes = An::Guardado(s, "ZOL", codigo);
        const QString largo = QString(95, u'x');
        v->txtComentario->SetTexto(largo);
        Q_EMIT v->griServiciosParadas->DblClick(1, 1);
        QCOMPARE(v->txtComentario->Texto(), largo);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El texto no puede tener más de 100 caracteres"});
        // Typing stops at 100 as well.
        v->txtComentario->setFocus();
        QTest::keyClicks(v->txtComentario, "abcdefghij");
        QCOMPARE(v->txtComentario->Texto().size(), 100);
        QCOMPARE(An::Guardado(s, "ZOL", codigo), antes);
    }

    void dejarLaFilaPreguntaYSinoPierdeLoEscrito()
    {
        SesionTablero s;
        auto v = An::Abrir();
        QVERIFY2(v->griServicios->MaxRows() >= 2, An::kSinCodigos);
        v->show();
        const QString primero = An::Codigo(*v, 1), segundo = An::Codigo(*v, 2);
        const QString antes = An::Guardado(s, "ZOL", primero);
        v->griServicios->SetActiveCell(1, 1);
        v->txtComentario->SetTexto("Cambio que se pierde");
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        v->griServicios->SetActiveCell(1, 2);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Desea guardar los cambios realizados?"});
        QCOMPARE(v->FilaActual(), 2);
        QCOMPARE(v->txtComentario->Texto(), An::Dato(v->griServicios, "Se Anuncia a", 2).trimmed());
        QCOMPARE(An::Guardado(s, "ZOL", primero), antes);
        // Yes saves under the row left.
        v->txtComentario->SetTexto("Pinamar / Villa Gesell");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v->griServicios->SetActiveCell(1, 3);
        QCOMPARE(An::Guardado(s, "ZOL", segundo), "Pinamar / Villa Gesell");
        QCOMPARE(v->FilaActual(), 3);
        v->close();
    }

    void unaGrabacionRechazadaConservaLoEscrito()
    {
        SesionTablero s;
        auto v = An::Abrir();
        QVERIFY2(v->griServicios->MaxRows() >= 2, An::kSinCodigos);
        v->show();
        const QString codigo = An::Codigo(*v, 1);
        const QString antes = An::Guardado(s, "ZOL", codigo);
        // Longer than the server takes (the window may hold what no user can type).
        const QString largo = QString(101, u'y');
        v->txtComentario->SetTexto(largo);
        QVERIFY(!v->GrabarComentario(false));
        QVERIFY(v->Modificado());
        QCOMPARE(v->txtComentario->Texto(), largo);
        QCOMPARE(An::Guardado(s, "ZOL", codigo), antes);
        QVERIFY2(Pruebas::TextosMostrados().join('\n').contains("El mensaje no puede tener más de 100 caracteres"),
                 qPrintable(Pruebas::TextosMostrados().join('\n')));
        // Leaving the row is refused while it cannot be saved.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v->griServicios->SetActiveCell(1, 2);
        // The window has decided: it asked, and the save was refused.
        QCOMPARE(Pruebas::TextosMostrados().value(0), QString("¿Desea guardar los cambios realizados?"));
        QVERIFY(Pruebas::TextosMostrados().join('\n').contains("El mensaje no puede tener más de 100 caracteres"));
        QCOMPARE(v->FilaActual(), 1);
        // The grid goes back to the row it was asked to leave.
        QTRY_COMPARE(v->griServicios->ActiveRow(), 1);
        QCOMPARE(v->txtComentario->Texto(), largo);
        // Nor does closing drop it.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(!v->close());
        QVERIFY(v->isVisible());
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(v->close());
    }

    void buscarUOrdenarConCambiosPreguntaAntes()
    {
        SesionTablero s;
        auto v = An::Abrir();
        QVERIFY2(v->griServicios->MaxRows() >= 2, An::kSinCodigos);
        const QString codigo = An::Codigo(*v, 1);
        v->txtComentario->SetTexto("Costa Atlántica");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        int tecla = codigo.at(0).unicode();
        Q_EMIT v->griServicios->KeyPress(&tecla);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Desea guardar los cambios realizados?"});
        QCOMPARE(An::Guardado(s, "ZOL", codigo), "Costa Atlántica");
        // Sorting: No drops the change, and the list is sorted all the same.
        Pruebas::LimpiarGanchos();
        v->txtComentario->SetTexto("Se pierde");
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        Q_EMIT v->griServicios->DblClick(2, 0);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Desea guardar los cambios realizados?"});
        QCOMPARE(An::Guardado(s, "ZOL", codigo), "Costa Atlántica");
        QVERIFY(!v->Modificado());
    }

    void unaEmpresaSinLeyendasLasOculta()
    {
        SesionTablero s;
        auto v = An::Abrir("RPA");
        QVERIFY2(v->griServicios->MaxRows() > 0, An::kSinCodigos);
        QVERIFY(v->fpServicioLeyendaOrigen->isHidden());
        QVERIFY(v->Label3_1->isHidden());
        const QString codigo = An::Codigo(*v, 1);
        v->txtComentario->SetTexto("Santa Rosa / General Pico / ");
        QVERIFY(v->GrabarComentario(false));
        QCOMPARE(An::Guardado(s, "RPA", codigo), "Santa Rosa / General Pico");
        QCOMPARE(An::Guardado(s, "RPA", codigo, "LeyendaOrigen"), "");
    }

    void elServicioNuevoCopiaElAnuncioPropuesto()
    {
        SesionTablero s;
        // A new code made from one that has an announcement: its last three characters.
        const QString origen = s.Valor("SELECT a.Servicio FROM ServiciosAnuncios a WHERE a.Empresa = 'ZOL' AND a.Mensaje <> '' "
                                       "ORDER BY a.Servicio LIMIT 1");
        QVERIFY2(!origen.isEmpty(), "The demo has no ZOL service with an announcement");
        const QString nuevo = "A" + origen.mid(1);
        s.Sql("DELETE FROM ServiciosAnuncios WHERE Empresa = 'ZOL' AND Servicio = '" + nuevo + "'");
        s.Sql("INSERT INTO Servicios (ServicioId, Empresa, Servicio, Fecha, Estado, Recorrido) SELECT 990101, 'ZOL', '" + nuevo +
              "', " + Pruebas::AhoraSql(14) + ", 'AC', Recorrido FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + origen +
              "' AND Recorrido IS NOT NULL LIMIT 1");
        const QString propuesto = An::Guardado(s, "ZOL", origen);
        QString mostrado;
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosBoletos", [&](QWidget* w) {
            auto* d = static_cast<frmServiciosComentariosBoletos*>(w);
            mostrado = d->txtComentario->Texto();
            QVERIFY(!d->Cambiado1());
            d->txtComentario->SetTexto(mostrado + " / Retiro");
            QVERIFY(d->Cambiado1());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QTest::mouseClick(d->cmdAceptarSimple, Qt::LeftButton);
        });
        frmServiciosComentariosBoletos d;
        d.SetearSeAnunciaA("ZOL", origen, nuevo, QString(), false);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmServiciosComentariosBoletos"});
        QCOMPARE(mostrado, propuesto);
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"Desea guardar el nuevo anuncio?", "Se ha copiado correctamente el anuncio."}));
        QCOMPARE(An::Guardado(s, "ZOL", nuevo), propuesto + " / Retiro");
        // Offered again, it is the code's own now: a change modifies it.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosBoletos", [&](QWidget* w) {
            auto* d2 = static_cast<frmServiciosComentariosBoletos*>(w);
            mostrado = d2->txtComentario->Texto();
            d2->txtComentario->SetTexto("Solo Retiro");
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QTest::mouseClick(d2->cmdAceptarSimple, Qt::LeftButton);
        });
        frmServiciosComentariosBoletos d2;
        d2.SetearSeAnunciaA("ZOL", origen, nuevo, QString(), false);
        QCOMPARE(mostrado, propuesto + " / Retiro");
        QCOMPARE(Pruebas::TextosMostrados().last(), "Se ha modificado correctamente el anuncio.");
        QCOMPARE(An::Guardado(s, "ZOL", nuevo), "Solo Retiro");
    }

    void unaCopiaRechazadaNoDiceQueSeCopioYSigueAbierta()
    {
        SesionTablero s;
        const QString origen = s.Valor("SELECT a.Servicio FROM ServiciosAnuncios a WHERE a.Empresa = 'ZOL' AND a.Mensaje <> '' "
                                       "ORDER BY a.Servicio LIMIT 1");
        // A code no departure has yet: the server refuses the copy.
        const QString nuevo = "A" + origen.mid(1);
        s.Sql("DELETE FROM ServiciosAnuncios WHERE Empresa = 'ZOL' AND Servicio = '" + nuevo + "'");
        bool abierto = false;
        QString texto;
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosBoletos", [&](QWidget* w) {
            auto* d = static_cast<frmServiciosComentariosBoletos*>(w);
            d->txtComentario->SetTexto("Retiro / Liniers");
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QTest::mouseClick(d->cmdAceptarSimple, Qt::LeftButton);
            abierto = d->isVisible();
            texto = d->txtComentario->Texto();
            QVERIFY(d->Cambiado1());
        });
        frmServiciosComentariosBoletos d;
        d.SetearSeAnunciaA("ZOL", origen, nuevo, QString(), false);
        QVERIFY(abierto);
        QCOMPARE(texto, "Retiro / Liniers");
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Desea guardar el nuevo anuncio?", "No existe el servicio " + nuevo}));
    }

    // The user types the announcement (and, where the company shows them,
    // its legends) of a code and saves; the server refuses one of the calls
    // (a driver error): its message alone, the text kept, nothing stored.
    void unaGrabacionDelAnuncioRechazada_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::newRow("el anuncio") << "Servicios_Comentarios_Bol_Alta";
        QTest::newRow("las leyendas") << "Servicios_Anuncios_Alta";
    }
    void unaGrabacionDelAnuncioRechazada()
    {
        QFETCH(QString, procedimiento);
        SesionTablero s;
        auto v = An::Abrir();
        QVERIFY2(v->griServicios->MaxRows() >= 2, An::kSinCodigos);
        QVERIFY(Usuario::Mostrar(v.get()));
        QVERIFY2(v->fpServicioLeyendaOrigen->isVisible(), "la demo no muestra las leyendas de ZOL");
        const QString codigo = An::Codigo(*v, 1);
        const QString antes = An::Anuncio(s, "ZOL", codigo);
        QVERIFY(Usuario::ClicCelda(v->griServicios, 1, 1));
        QVERIFY(TeclearTexto(v->txtComentario, "Retiro / Liniers"));
        QVERIFY(Usuario::EscribirSobre(v->fpServicioLeyendaOrigen, "Desde Retiro") && Usuario::Tab());
        const QString mensaje = "Se perdió la conexión con el servidor";
        RechazoServidor r(procedimiento, mensaje, RechazoServidor::Forma::Error);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(v->cmdGrabar));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(v->Modificado());
        QCOMPARE(v->txtComentario->Texto(), "Retiro / Liniers");
        QCOMPARE(v->fpServicioLeyendaOrigen->text(), "Desde Retiro");
        QCOMPARE(An::Anuncio(s, "ZOL", codigo), antes);
    }

    // The announcement offered for a new code, copied or changed; the server
    // refuses it (a driver error): the question and its message alone, the
    // dialog open with the text, nothing stored.
    void unAnuncioPropuestoRechazado_data()
    {
        QTest::addColumn<bool>("propio");
        QTest::newRow("la copia") << false;
        QTest::newRow("el cambio") << true;
    }
    void unAnuncioPropuestoRechazado()
    {
        QFETCH(bool, propio);
        SesionTablero s;
        const QString origen = s.Valor("SELECT a.Servicio FROM ServiciosAnuncios a WHERE a.Empresa = 'ZOL' AND a.Mensaje <> '' "
                                       "ORDER BY a.Servicio LIMIT 1");
        QVERIFY2(!origen.isEmpty(), "la demo no tiene anuncios de ZOL");
        const QString nuevo = "A" + origen.mid(1);
        s.Sql("DELETE FROM ServiciosAnuncios WHERE Empresa = 'ZOL' AND Servicio = '" + nuevo + "'");
        s.Sql("INSERT INTO Servicios (ServicioId, Empresa, Servicio, Fecha, Estado, Recorrido) SELECT 990101, 'ZOL', '" + nuevo +
              "', '2027-01-02 10:00:00', 'AC', Recorrido FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + origen +
              "' AND Recorrido IS NOT NULL LIMIT 1");
        if (propio)
            s.Sql("INSERT INTO ServiciosAnuncios (Empresa, Servicio, Mensaje, Usuario, Fecha) VALUES ('ZOL', '" + nuevo
                  + "', 'Retiro', 'DESPACH', " + Pruebas::AhoraSql() + ")");
        const QString antes = An::Anuncio(s, "ZOL", nuevo);
        const QString mensaje = "Se perdió la conexión con el servidor";
        RechazoServidor r(propio ? "Servicios_Comentarios_Boletos_Update" : "Servicios_Comentarios_Boletos_Insert", mensaje,
                          RechazoServidor::Forma::Error);
        bool abierto = false;
        QString texto;
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosBoletos", [&](QWidget* w) {
            auto* d = static_cast<frmServiciosComentariosBoletos*>(w);
            QVERIFY(Usuario::Mostrar(d));
            QVERIFY(TeclearTexto(d->txtComentario, "Retiro / Liniers"));
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(d->cmdAceptarSimple));
            abierto = d->isVisible();
            texto = d->txtComentario->Texto();
        });
        frmServiciosComentariosBoletos d;
        d.SetearSeAnunciaA("ZOL", origen, nuevo, QString(), false);
        QCOMPARE(r.Rechazadas(), 1);
        QVERIFY(abierto);
        QCOMPARE(texto, "Retiro / Liniers");
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Desea guardar el nuevo anuncio?", mensaje}));
        QCOMPARE(An::Anuncio(s, "ZOL", nuevo), antes);
    }

    void sinCambiosNoSeGuardaNadaYSinRevisionNoSeMuestra()
    {
        SesionTablero s;
        const QString origen = s.Valor("SELECT a.Servicio FROM ServiciosAnuncios a WHERE a.Empresa = 'ZOL' AND a.Mensaje <> '' "
                                       "ORDER BY a.Servicio LIMIT 1");
        const QString nuevo = "A" + origen.mid(1);
        s.Sql("DELETE FROM ServiciosAnuncios WHERE Empresa = 'ZOL' AND Servicio = '" + nuevo + "'");
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosBoletos", [&](QWidget* w) {
            auto* d = static_cast<frmServiciosComentariosBoletos*>(w);
            // Typed and typed back: unchanged.
            const QString propuesto = d->txtComentario->Texto();
            d->txtComentario->SetTexto(propuesto + "z");
            d->txtComentario->SetTexto(propuesto);
            QVERIFY(!d->Cambiado1());
            QTest::mouseClick(d->cmdAceptarSimple, Qt::LeftButton);
            QTest::mouseClick(d->cmdCancelarSimple, Qt::LeftButton);
        });
        frmServiciosComentariosBoletos d;
        d.SetearSeAnunciaA("ZOL", origen, nuevo, QString(), false);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No cambios para guardar"});
        // Nothing to save is no error: the information icon.
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().constFirst().icono, int(vb::vbInformation));
        QCOMPARE(An::Guardado(s, "ZOL", nuevo), "");
        // RPA does not review: no dialog.
        Pruebas::LimpiarGanchos();
        frmServiciosComentariosBoletos r;
        r.SetearSeAnunciaA("RPA", "P101", "A101", QString(), false);
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }
};

ZOLM_PRUEBA(PruebaAnunciosBoletos)

#include "tst_AnunciosBoletos.moc"
