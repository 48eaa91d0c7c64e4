#include "OutputNameColumn.h"

#include "FileMoves.h"
#include "OutputNames.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

namespace {

// Names that a mark is about show on this background, whatever the theme's colours.
const QColor kMarkedBackground(0xff, 0xe0, 0x8a);
const QColor kMarkedText(Qt::black);

// The folders of a name inside the output folder, with the last "/"; empty for a file name.
QString folderOf(const QString &name)
{
    return name.left(name.lastIndexOf(QLatin1Char('/')) + 1);
}

// Hands what the user typed to the column instead of writing it into the cell, so that a name
// that is refused leaves the cell as it was.
class NameDelegate final : public QStyledItemDelegate
{
public:
    NameDelegate(std::function<void(int row, const QString &text)> take, QObject *parent)
        : QStyledItemDelegate(parent), m_take(std::move(take))
    {
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        QStyledItemDelegate::setEditorData(editor, index);
        // The part before the extension is picked, as that is what one renames; once the view
        // has picked the whole text of its new editor.
        if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            QTimer::singleShot(0, edit, [edit] {
                const qsizetype start = edit->text().lastIndexOf(QLatin1Char('/')) + 1;
                const qsizetype dot = edit->text().lastIndexOf(QLatin1Char('.'));
                edit->setSelection(int(start),
                                   int((dot > start ? dot : edit->text().size()) - start));
            });
        }
    }

    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override
    {
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            m_take(index.row(), edit->text());
    }

private:
    std::function<void(int row, const QString &text)> m_take;
};

// The warning sign stays in sight on the selected row, whose highlight covers the background.
void mark(QTableWidgetItem *item, const QString &note, const QIcon &warning)
{
    item->setToolTip(note.isEmpty() ? item->text() : note);
    item->setBackground(note.isEmpty() ? QBrush() : QBrush(kMarkedBackground));
    item->setForeground(note.isEmpty() ? QBrush() : QBrush(kMarkedText));
    item->setIcon(note.isEmpty() ? QIcon() : warning);
}

} // namespace

OutputNameColumn::OutputNameColumn(QTableWidget *list, int column, UsualName usualName,
                                   RowName rowName)
    : QObject(list), m_list(list), m_column(column), m_usualName(std::move(usualName)),
      m_rowName(std::move(rowName))
{
    m_list->setItemDelegateForColumn(
        column,
        new NameDelegate([this](int row, const QString &text) { takeTypedName(row, text); }, this));
    m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_list->installEventFilter(this);
    connect(m_list, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == 0)
            refresh();
    });
}

void OutputNameColumn::setExtension(const QString &extension)
{
    m_extension = extension;
    refresh();
}

void OutputNameColumn::setOutputFolder(const QString &folder)
{
    if (folder == m_outputFolder)
        return;
    m_outputFolder = folder;
    refresh();
}

bool OutputNameColumn::isTicked(int row) const
{
    const QTableWidgetItem *tick = m_list->item(row, 0);
    return tick && (tick->flags() & Qt::ItemIsUserCheckable) && tick->checkState() == Qt::Checked;
}

QTableWidgetItem *OutputNameColumn::nameItem(int row)
{
    QTableWidgetItem *item = m_list->item(row, m_column);
    if (!item) {
        item = new QTableWidgetItem;
        m_list->setItem(row, m_column, item);
    }
    return item;
}

void OutputNameColumn::refresh()
{
    QList<int> rows;
    QList<NamedOutput> outputs;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        // A row that cannot be ticked (a title that cannot be read) keeps its cells as they are.
        const QTableWidgetItem *tick = m_list->item(row, 0);
        if (!tick || !(tick->flags() & Qt::ItemIsUserCheckable))
            continue;
        QTableWidgetItem *item = nameItem(row);
        if (!isTicked(row)) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setText(QString());
            mark(item, QString(), QIcon());
            continue;
        }
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        // A name of the user's own goes into the folder the usual name has (a library's).
        const QString chosen = chosenName(row);
        const QString usual = m_usualName(row, m_extension);
        item->setText(chosen.isEmpty() ? usual : folderOf(usual) + chosen);
        rows << row;
        outputs.append({m_rowName(row), item->text()});
    }

    const QStringList clashes = outputNameClashes(outputs);
    const QIcon warning = m_list->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QStringList earlierNames;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QString note = clashes.at(i);
        const QString &name = outputs.at(i).name;
        // Only the first of equal names can meet the file; the later ones are numbered.
        if (!earlierNames.contains(name) && !m_outputFolder.isEmpty() &&
            pathTaken(m_outputFolder + QLatin1Char('/') + name))
            note += (note.isEmpty() ? QString() : QStringLiteral(". ")) +
                    tr("A file of this name is in the output folder: you are asked before it "
                       "is replaced");
        earlierNames << name;
        mark(nameItem(rows.at(i)), note, warning);
    }
}

QString OutputNameColumn::chosenName(int row) const
{
    const QTableWidgetItem *item = m_list->item(row, m_column);
    const QString stem = item ? item->data(Qt::UserRole).toString() : QString();
    return stem.isEmpty() ? QString() : withExtension(stem, m_extension);
}

void OutputNameColumn::setChosenName(int row, const QString &name)
{
    if (row < 0 || row >= m_list->rowCount())
        return;
    nameItem(row)->setData(Qt::UserRole, withoutExtension(name, m_extension));
    refresh();
}

bool OutputNameColumn::editName(int row)
{
    if (!isTicked(row))
        return false;
    m_list->edit(m_list->model()->index(row, m_column));
    return true;
}

void OutputNameColumn::takeTypedName(int row, const QString &text)
{
    // The folder shown with the name is the naming's; only the name is typed anew.
    const QString usual = m_usualName(row, m_extension);
    QString typed = text.trimmed();
    if (!folderOf(usual).isEmpty() && typed.startsWith(folderOf(usual)))
        typed = typed.mid(folderOf(usual).size());
    if (!typed.isEmpty()) {
        const QString problem = outputNameProblem(typed, m_extension);
        if (!problem.isEmpty()) {
            emit nameRefused(problem);
            return;
        }
    }
    // The usual name, typed or cleared, stays the usual one, which follows the preset.
    const QString stem = withoutExtension(typed, m_extension);
    const bool isUsual =
        typed.isEmpty() || folderOf(usual) + withExtension(stem, m_extension) == usual;
    nameItem(row)->setData(Qt::UserRole, isUsual ? QString() : stem);
    refresh();
    emit nameTaken();
}

bool OutputNameColumn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress || !m_list->hasFocus())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool editKey =
        key->key() == Qt::Key_F2 || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return editKey && modifiers == Qt::NoModifier && editName(m_list->currentRow());
}
