#pragma once
// A command side bar: groups one under the other (one open at a time), each
// a list of links to named items. An item has a caption, a large and a small
// picture of the bar's two image lists, a tool tip and a number of the
// caller's (its user data); a link shows its item under the item's caption.
// Items and groups can be removed while the bar is shown; removing an item
// removes its links from every group.

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QToolBox>

class QListWidget;

class BarraLateral : public QToolBox {
    Q_OBJECT
public:
    struct Item {
        QString Nombre;
        QString Titulo;
        int IconoGrande = -1;
        int IconoChico = -1;
        QString Ayuda;
        int Dato = 0;
    };

    explicit BarraLateral(QWidget* padre = nullptr);

    void FijarImagenes(const QList<QPixmap>& grandes, const QList<QPixmap>& chicas);
    int CantidadImagenes() const { return int(m_grandes.size()); }

    // Items, in the bar's collection order.
    void AgregarItem(const Item& item);
    int CantidadItems() const { return int(m_items.size()); }
    Item& ItemEn(int indice) { return m_items[indice]; }
    const Item& ItemEn(int indice) const { return m_items[indice]; }
    int IndiceItem(const QString& nombre) const;
    void RemoverItem(int indice);

    // Groups, in the order shown, with their links (item names).
    void AgregarGrupo(const QString& nombre, const QString& titulo, const QStringList& enlaces);
    int CantidadGrupos() const { return int(m_grupos.size()); }
    QString NombreGrupo(int grupo) const { return m_grupos[grupo].Nombre; }
    QString TituloGrupo(int grupo) const { return m_grupos[grupo].Titulo; }
    QStringList Enlaces(int grupo) const { return m_grupos[grupo].Enlaces; }
    void RemoverGrupo(int grupo);

    // Large pictures over the caption, or small ones beside it, in every group.
    void EstablecerIconosGrandes(bool grandes);
    bool IconosGrandes() const { return m_grandesActivos; }

    // The list that shows a group's links.
    QListWidget* ListaGrupo(int grupo) const;
    // What a click on a link does (tests and the keyboard use it too).
    void PulsarEnlace(int grupo, int enlace);

Q_SIGNALS:
    void ClickItemLink(int grupo, int enlace, const QString& item);
    // A mouse button let go over the bar (button 1 left, 2 right), at that point of the bar.
    void MouseUp(int boton, int shift, int x, int y);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Grupo {
        QString Nombre;
        QString Titulo;
        QStringList Enlaces;
        QListWidget* Lista = nullptr;
    };
    void LlenarLista(Grupo& grupo);
    void AplicarEstilo(QListWidget* lista) const;

    QList<QPixmap> m_grandes;
    QList<QPixmap> m_chicas;
    QList<Item> m_items;
    QList<Grupo> m_grupos;
    bool m_grandesActivos = true;
};

// The bar's two image lists, 32x32 and 16x16, drawn by the program: the
// picture of an index is the same in both sizes.
namespace ImagenesBarraLateral {
constexpr int Cantidad = 91;
QPixmap Imagen(int indice, int lado);
QList<QPixmap> Lista(int lado);
}
