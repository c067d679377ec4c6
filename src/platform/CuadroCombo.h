#pragma once
// The combo of the windows: an editable drop-down list whose items are
// "code description" texts, each with a 32-bit item data. Nothing is completed
// or added while the user types; windows check the typed code on focus loss.

#include <QComboBox>

class CuadroCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CuadroCombo(QWidget* padre = nullptr);

    void AddItem(const QString& texto, int itemData = 0);
    void RemoveItem(int indice) { removeItem(indice); }
    int ListCount() const { return count(); }
    QString List(int indice) const { return itemText(indice); }
    // -1 when the text is no item.
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int indice);
    int ItemData(int indice) const { return itemData(indice).toInt(); }
    void SetItemData(int indice, int valor) { setItemData(indice, valor); }
    QString Text() const { return currentText(); }
    void SetText(const QString& texto);
    // Selection inside the edit box.
    void SetSelStart(int inicio);
    void SetSelLength(int largo);
    int SelStart() const;
    int SelLength() const;

    // The code of an item text: up to its first blank, the whole text without one.
    static QString CodigoDe(const QString& texto);
    // Index of the first item whose code (its text from inicio, 1-based)
    // equals the code, ignoring case and surrounding blanks; -1 when none.
    static int BuscarCodigo(const QComboBox* combo, const QString& codigo, int inicio = 1);

Q_SIGNALS:
    void LostFocus();
    void KeyDown(int* codigoTecla, int shift);
    void KeyPress(int* codigoAnsi);
    void KeyUp(int* codigoTecla, int shift);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Emits the key signals of a key event; true when a handler took the key.
    bool Tecla(QKeyEvent* k);
};
