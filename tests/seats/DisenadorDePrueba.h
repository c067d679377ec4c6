#pragma once
// The seat-map designer opened on a fresh database, and the user's hands on
// it: typing into a cell through the cell's editor, dropping from a list or
// a deck onto a cell or the bin, and a deck read back cell by cell.

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "PlanosDePrueba.h"
#include "platform/Arrastre.h"
#include "seats/frmPlanoMicro3.h"

namespace DisenadorDePrueba {

struct Disenador {
    AplicacionEnServidor a;
    std::unique_ptr<frmPlanoMicro3> w = std::make_unique<frmPlanoMicro3>();

    // Opens the designer as the list does; true when Design let it show.
    bool Abrir(const QString& opcion, const QString& codigo = QString(), bool esServicio = false)
    {
        w->Opcion = opcion;
        w->Empresa = QStringLiteral("ZOL");
        w->Distribucion = codigo;
        w->EsServicio = esServicio;
        if (!w->Design())
            return false;
        w->show();
        return true;
    }
};

// Types a text into a cell as the user does: the cell's editor, then Enter.
// False when the user could not type there.
inline bool Escribir(vaSpread* g, int col, int fila, const QString& texto)
{
    const QModelIndex i = g->model()->index(fila - 1, col - 1);
    if (!(g->model()->flags(i) & Qt::ItemIsEditable) || !(g->editTriggers() & QAbstractItemView::AnyKeyPressed))
        return false;
    g->setCurrentIndex(i);
    g->edit(i);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisibleTo(g))
            editor = e;
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();   // the delegate commits on the next turn
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// The point of a cell in the grid's own coordinates.
inline QPoint Punto(vaSpread* g, int col, int fila) { return g->RectanguloCelda(col, fila).center(); }

// A drop on a cell of a deck from a list or a deck whose active cell is the source.
inline void Soltar(vaSpread* destino, QWidget* origen, int col, int fila)
{
    const QPoint p = Punto(destino, col, fila);
    Q_EMIT destino->DragDrop(origen, p.x(), p.y());
}

// The mouse pressed on a cell of a grid (which may start a drag).
inline void Presionar(vaSpread* g, int col, int fila)
{
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, Punto(g, col, fila)));
}

// A whole drag with the mouse, from a cell of one grid to a cell of another (or the same).
inline void Arrastrar(vaSpread* origen, int col, int fila, vaSpread* destino, int colDestino, int filaDestino)
{
    Presionar(origen, col, fila);
    QVERIFY(Plataforma::Arrastre::EnCurso());
    const QPoint p = destino->viewport()->mapFrom(destino, Punto(destino, colDestino, filaDestino));
    QTest::mouseMove(destino->viewport(), p);
    QTest::mouseRelease(destino->viewport(), Qt::LeftButton, {}, p);
    QVERIFY(!Plataforma::Arrastre::EnCurso());
}

// Every cell of a deck that is not empty: "row,column,text,kind,class,text colour".
inline QStringList Celdas(const frmPlanoMicro3& w, const vaSpread* g)
{
    QStringList celdas;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        for (int col = 1; col <= g->MaxCols(); ++col) {
            const auto clase = w.ClaseDeCelda(g, col, fila);
            if (clase == frmPlanoMicro3::ClaseCelda::Vacia && g->GetText(col, fila).isEmpty())
                continue;
            celdas << QStringLiteral("%1,%2,%3,%4,%5,%6")
                          .arg(fila)
                          .arg(col)
                          .arg(g->GetText(col, fila))
                          .arg(int(clase))
                          .arg(w.CalidadDeCelda(g, col, fila))
                          .arg(g->Efectivo(col, fila).tinta.name());
        }
    return celdas;
}

// The row of a class in the designer's class list.
inline int FilaCalidad(const frmPlanoMicro3& w, const QString& codigo)
{
    for (int fila = 1; fila <= w.grdCalidades->MaxRows(); ++fila)
        if (w.grdCalidades->GetText(2, fila).trimmed() == codigo)
            return fila;
    return 0;
}

// A class dropped from the list onto a cell.
inline void SoltarCalidad(frmPlanoMicro3& w, const QString& codigo, vaSpread* destino, int col, int fila)
{
    const int f = FilaCalidad(w, codigo);
    QVERIFY(f > 0);
    Presionar(w.grdCalidades, 2, f);
    Plataforma::Arrastre::Cancelar();
    Soltar(destino, w.grdCalidades, col, fila);
}

// A fixture dropped from the list onto a cell (row 3 is the toilet, "WC").
inline void SoltarAgregado(frmPlanoMicro3& w, int filaAgregado, vaSpread* destino, int col, int fila)
{
    Presionar(w.grdAgregados, 2, filaAgregado);
    Plataforma::Arrastre::Cancelar();
    Soltar(destino, w.grdAgregados, col, fila);
}

} // namespace DisenadorDePrueba
